/*
 * Builds the statistics page's two chart views with Qt Charts: a ring of answer statuses and a
 * seven-day line of progress in percent. statusSections and progressRange turn the raw figures
 * into slice values and a vertical range, apart from any widget, so their results can be compared
 * by value. makeStatusPie and makeProgressChart then build series, axes and a ThemedChartView
 * around those results. The view recolours the axes the chart holds when it is built and on each
 * palette change, so every axis must be added before the view is made.
 */
#include "app/pages/statistics_charts.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QLineSeries>
#include <QPieSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/pages/page_colors.h"
#include "app/shell/localisation.h"
#include "app/shell/percent_text.h"
#include "app/widgets/status_colors.h"

namespace trainer {
namespace {

constexpr int kChartHeight = 200;
// Lets the page background show through the view; the progress chart appends its tooltip rules to
// this same sheet rather than replacing it.
const QString kTransparent = "QChartView { background: transparent; }";

// A chart view whose axis texts and grid follow the palette of the theme shown, and whose numbers
// are written as the interface language writes them.
class ThemedChartView : public QChartView {
public:
    // Axis numbers follow the locale given, and the legend is hidden. followPalette runs last
    // here, so it colours only the axes already on the chart.
    ThemedChartView(QChart* chart, const QLocale& locale) : QChartView(chart) {
        chart->setLocale(locale);
        chart->setLocalizeNumbers(true);
        setRenderHint(QPainter::Antialiasing);
        setFixedHeight(kChartHeight);
        setFrameShape(QFrame::NoFrame);
        setStyleSheet(kTransparent);
        chart->setBackgroundVisible(false);
        chart->legend()->hide();
        chart->setMargins(QMargins(4, 4, 4, 4));
        followPalette();
    }

protected:
    // The base handler runs first. On a palette change, such as a theme switch, the axes are
    // recoloured; otherwise they keep the colours set last.
    void changeEvent(QEvent* event) override {
        QChartView::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) {
            followPalette();
        }
    }

private:
    // Labels take the palette's window text colour. Grid and axis lines take the same colour at 15
    // percent opacity, so they stay faint on light and dark themes alike. An axis added after this
    // runs keeps its default colours until the next palette change.
    void followPalette() {
        const QColor text = palette().color(QPalette::WindowText);
        QColor grid = text;
        grid.setAlphaF(0.15);
        for (QAbstractAxis* axis : chart()->axes()) {
            axis->setLabelsColor(text);
            axis->setGridLineColor(grid);
            axis->setLinePenColor(grid);
        }
    }
};

// The axis is attached to no series, so it only shows labels over the range given, and its grid is
// hidden so it draws nothing over the plot.
void addValueEdge(QChart& chart, Qt::Alignment edge, double min, double max) {
    auto* axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setGridLineVisible(false);
    chart.addAxis(axis, edge);
}

// The share is a fraction: 0.254 becomes 25.4, which rounds to 25 and is written by percentText.
QString shareText(double share, const Localisation& texts) {
    return percentText(std::lround(share * 100), texts);
}

}  // namespace

// Slices are sized by the raw shares, while labels show each share times 100. The test is written
// as !(total > 0) so that a zero, negative or NaN total all fall to a single grey section of size
// 1.
std::vector<PieSection> statusSections(const StatusDistribution& distribution,
                                       const Localisation& texts) {
    const double total =
        distribution.correct + distribution.wrong + distribution.forgotten + distribution.new_;
    if (!(total > 0)) {
        return {{shareText(0, texts), pageColors::grey, 1.0}};
    }
    return {
        {shareText(distribution.correct, texts), statusColors::correct, distribution.correct},
        {shareText(distribution.wrong, texts), statusColors::wrong, distribution.wrong},
        {shareText(distribution.forgotten, texts), statusColors::forgotten, distribution.forgotten},
        {shareText(distribution.new_, texts), statusColors::fresh, distribution.new_}};
}

// Values 20, 35, …, 80 give the range 20 to 80. When all values are equal, or a NaN makes the
// comparison false, the default 0 to 100 is kept instead of a zero-width axis.
ValueRange progressRange(const std::array<double, 7>& percents) {
    const auto [low, high] = std::minmax_element(percents.begin(), percents.end());
    if (!(*high > *low)) {
        return {};
    }
    return {*low, *high};
}

QChartView* makeStatusPie(const StatusDistribution& distribution, const Localisation& texts) {
    auto* series = new QPieSeries;
    // A hole of 0.35 of the pie's size draws the pie as a ring; a pie size of 0.9 leaves room
    // inside the view's margins.
    series->setHoleSize(0.35);
    series->setPieSize(0.9);
    for (const PieSection& section : statusSections(distribution, texts)) {
        QPieSlice* slice = series->append(section.label, section.share);
        slice->setColor(section.colour);
        slice->setBorderColor(section.colour);
        slice->setLabelColor(Qt::white);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        // A section too thin to hold its label shows none; the legend names it.
        slice->setLabelVisible(section.share >= 0.04);
    }
    auto* chart = new QChart;
    chart->addSeries(series);
    auto* view = new ThemedChartView(chart, texts.locale());
    view->setObjectName("statusChart");
    return view;
}

QChartView* makeProgressChart(const std::array<double, 7>& shares, const QStringList& dayLabels,
                              const Localisation& texts) {
    // Shares from 0 to 1 become percents, so 0.456 is plotted at 45.6.
    std::array<double, 7> percents{};
    std::transform(shares.begin(), shares.end(), percents.begin(),
                   [](double share) { return share * 100; });
    // Day i is plotted at x = i, which matches the category labels placed at those values below.
    auto* line = new QLineSeries;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        line->append(static_cast<qreal>(i), percents[i]);
    }
    line->setColor(pageColors::blue);
    line->setPointsVisible(true);
    QPen pen(pageColors::blue);
    pen.setWidth(3);
    line->setPen(pen);
    // The area fills below the line in the same blue at 10 percent opacity. It is added to the
    // chart before the line, so the line is drawn over it.
    auto* area = new QAreaSeries(line);
    QColor fill = pageColors::blue;
    fill.setAlphaF(0.1);
    area->setBrush(fill);
    area->setPen(Qt::NoPen);

    auto* chart = new QChart;
    chart->addSeries(area);
    chart->addSeries(line);
    const ValueRange range = progressRange(percents);
    auto* vertical = new QValueAxis;
    vertical->setRange(range.min, range.max);
    // A localised format needs its precision ("%.0d"); the text around it is written as it stands.
    vertical->setLabelFormat(percentText(QStringLiteral("%.0d"), texts));
    vertical->setTickCount(5);
    // Labels sit on each category's end value. With a start of -1, category i spans -1 to 0 for i
    // = 0 and i-1 to i after that, so its label lands on x = i. The range -0.3 to 6.3 keeps the
    // first and last points off the edges.
    auto* horizontal = new QCategoryAxis;
    horizontal->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    horizontal->setStartValue(-1);
    for (int i = 0; i < static_cast<int>(dayLabels.size()); ++i) {
        horizontal->append(dayLabels[i], i);
    }
    horizontal->setRange(-0.3, 6.3);
    QFont small = horizontal->labelsFont();
    small.setPixelSize(10);
    horizontal->setLabelsFont(small);
    horizontal->setGridLineVisible(false);
    chart->addAxis(vertical, Qt::AlignLeft);
    chart->addAxis(horizontal, Qt::AlignBottom);
    // The area and the line must each be attached to both axes, or they would be scaled apart from
    // the labels.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(vertical);
        series->attachAxis(horizontal);
    }
    // The top and right edges carry the chart's own value labels over the same ranges.
    addValueEdge(*chart, Qt::AlignTop, horizontal->min(), horizontal->max());
    addValueEdge(*chart, Qt::AlignRight, range.min, range.max);

    // The view is made only after all four axes are added, so its first followPalette colours
    // every one of them.
    auto* view = new ThemedChartView(chart, texts.locale());
    view->setObjectName("learningProgressChart");
    view->setStyleSheet(kTransparent +
                        QStringLiteral(" QToolTip { background: %1; color: white; border: none;"
                                       " padding: 4px; }")
                            .arg(pageColors::blueGrey.name()));
    // Hovering a point shows its value rounded to a whole percent at the cursor, so 45.6 is shown
    // as 46; leaving the point hides the tip. texts is captured by reference and so must outlive
    // the view.
    QObject::connect(line, &QLineSeries::hovered, view,
                     [view, &texts](const QPointF& point, bool shown) {
                         if (shown) {
                             QToolTip::showText(QCursor::pos(),
                                                percentText(std::lround(point.y()), texts), view);
                         } else {
                             QToolTip::hideText();
                         }
                     });
    return view;
}

}  // namespace trainer
