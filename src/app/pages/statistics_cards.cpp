// StatisticsScreen: the five cards of the page, rebuilt from the learning engine on every show.

#include <QChartView>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/pages/page_colors.h"
#include "app/pages/statistics_charts.h"
#include "app/pages/statistics_screen.h"
#include "app/shell/app_theme.h"
#include "app/shell/local_dates.h"
#include "app/shell/percent_text.h"
#include "app/widgets/card.h"
#include "app/widgets/category_progress_bar.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/status_colors.h"
#include "domain/support/clock.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {
namespace {

// Shared by the plain bar and CategoryProgressBar, so every category row has the same height
// whether or not it has statistics.
constexpr int kCategoryBarHeight = 24;

// Creates a card whose first child is its title heading. The title also becomes the card's
// accessible name.
Card* titledCard(const char* name, const QString& title) {
    auto* card = new Card;
    card->setObjectName(name);
    auto* heading = new QLabel(title);
    heading->setObjectName("cardTitle");
    heading->setProperty(textRole::kProperty, textRole::title);
    card->column()->addWidget(heading);
    card->setAccessibleName(title);
    return card;
}

QLabel* smallLabel(const QString& text, const char* name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet("font-size: 12px;");
    return label;
}

// A light separator, placed only between insight rows.
QFrame* thinLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet("color: rgba(128, 128, 128, 60);");
    return line;
}

// A category that has no statistics yet: the bar in one plain colour.
QWidget* plainBar() {
    auto* bar = new QFrame;
    bar->setObjectName("plainCategoryBar");
    bar->setFixedHeight(kCategoryBarHeight);
    bar->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 4px;").arg(pageColors::blue.name()));
    return bar;
}

// A 16 by 16 colour square followed by its label, for one entry of the status legend.
class LegendItem : public QWidget {
public:
    LegendItem(const QColor& colour, const QString& label) {
        setObjectName("legendItem");
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        auto* square = new QFrame;
        square->setFixedSize(16, 16);
        square->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
        auto* text = new QLabel(label);
        text->setObjectName("legendLabel");
        row->addWidget(square);
        row->addWidget(text);
    }
};

// An empty key means the line carries literal text in its first argument. If it has no arguments,
// value(0) yields an empty string.
QString lineText(const InsightLine& line, const Localisation& texts) {
    return line.text.key.isEmpty() ? line.text.arguments.value(0) : texts.translate(line.text);
}

// A plain line keeps the normal font size. Every other style starts as a small 12-pixel wrapping
// label. A heading adds bold, smallError takes the error text role and smallAccent is tinted with
// its row's colour. Any other style stays a plain small label.
QLabel* insightLineLabel(const InsightLine& line, const QColor& rowColour,
                         const Localisation& texts) {
    using Style = InsightLine::Style;
    const QString shown = lineText(line, texts);
    if (line.style == Style::plain) {
        auto* label = new QLabel(shown);
        label->setObjectName("insightLine");
        label->setWordWrap(true);
        return label;
    }
    QLabel* label = smallLabel(shown, "insightLine");
    if (line.style == Style::heading) {
        label->setStyleSheet("font-size: 12px; font-weight: 700;");
    } else if (line.style == Style::smallError) {
        label->setProperty(textRole::kProperty, textRole::error);
    } else if (line.style == Style::smallAccent) {
        label->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(rowColour.name()));
    }
    return label;
}

QWidget* insightRowWidget(const InsightRow& row, const Localisation& texts) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromStdString(row.name));
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(16);
    auto* symbol = new GlyphLabel(row.icon, 24);
    symbol->setObjectName("insightSymbol");
    symbol->setColor(row.colour);
    // Aligned to the top, so the symbol stays beside the title when the lines below it wrap.
    line->addWidget(symbol, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* title = new QLabel(texts.translate(row.title));
    title->setObjectName("insightTitle");
    title->setStyleSheet("font-weight: 600;");
    column->addWidget(title);
    for (const InsightLine& each : row.lines) {
        column->addWidget(insightLineLabel(each, row.colour, texts));
    }
    line->addLayout(column, 1);
    // The row is announced by its translated title.
    widget->setAccessibleName(title->text());
    return widget;
}

// The short weekday names of the seven days up to today, oldest first.
QStringList lastSevenDays(LocalDateTime now, const QLocale& locale) {
    const QDate today = toQDate(now);
    QStringList names;
    for (int i = 0; i < 7; ++i) {
        // Example: i = 0 names six days before today and i = 6 names today, giving the seven days
        // oldest first.
        names << locale.dayName(today.addDays(i - 6).dayOfWeek(), QLocale::ShortFormat);
    }
    return names;
}

}  // namespace

// Builds the status pie, with the pie's shares also given as spoken text, and the colour legend
// below it.
QWidget* StatisticsScreen::buildQuestionStatusDistribution(QuizStatisticManager& statistics) {
    Card* card = titledCard("questionStatusCard", text("statistics.questionStatus"));
    const StatusDistribution shares = statistics.calculateStatusDistribution();
    QChartView* pie = makeStatusPie(shares, context().localisation);
    // A screen reader hears the shares that the pie shows.
    const std::pair<const char*, double> parts[] = {
        {"statistics.legend.correct", shares.correct},
        {"statistics.legend.wrong", shares.wrong},
        {"statistics.legend.forgotten", shares.forgotten},
        {"statistics.legend.new", shares.new_}};
    QStringList spoken;
    for (const auto& [key, share] : parts) {
        // Each share is a fraction that is rounded to a whole percent, so 0.375 is read as 38.
        spoken << text(key) + ": " + percentText(std::lround(share * 100), context().localisation);
    }
    pie->setAccessibleName(text("statistics.questionStatus"));
    pie->setAccessibleDescription(spoken.join(", "));
    card->column()->addWidget(pie);
    card->column()->addWidget(buildLegend());
    return card;
}

QWidget* StatisticsScreen::buildLegend() {
    auto* legend = new QWidget;
    legend->setObjectName("statusLegend");
    auto* flow = new FlowLayout(legend, 16, 8);
    // Listed in the same order as the spoken parts: correct, wrong, forgotten, new.
    const std::pair<QColor, const char*> items[] = {
        {statusColors::correct, "statistics.legend.correct"},
        {statusColors::wrong, "statistics.legend.wrong"},
        {statusColors::forgotten, "statistics.legend.forgotten"},
        {statusColors::fresh, "statistics.legend.new"}};
    for (const auto& [colour, key] : items) {
        flow->addWidget(new LegendItem(colour, text(key)));
    }
    return legend;
}

QWidget* StatisticsScreen::buildCategoryPerformance(QuizStatisticManager& statistics) {
    Card* card = titledCard("categoryPerformanceCard", text("statistics.categoryPerformance"));
    const std::vector<CategoryPerformance> performances = statistics.calculateCategoryStatistics();
    // Walks the quiz's categories in their own order and looks up each one's figures. A category
    // with no entry gets the plain bar and no stats line.
    for (const QuestionCategory& category : m_quiz->categories) {
        const auto found = std::find_if(
            performances.begin(), performances.end(),
            [&](const CategoryPerformance& each) { return each.categoryId == category.id; });
        auto* block = new QWidget;
        block->setObjectName("categoryPerformance");
        auto* column = new QVBoxLayout(block);
        column->setContentsMargins(0, 4, 0, 4);
        column->setSpacing(4);
        auto* name = new QLabel(QString::fromStdString(category.name));
        name->setObjectName("categoryName");
        name->setWordWrap(true);
        column->addWidget(name);
        if (found == performances.end()) {
            column->addWidget(plainBar());
        } else {
            column->addWidget(new CategoryProgressBar(*found, kCategoryBarHeight));
            column->addWidget(smallLabel(
                context().localisation.translate(categoryStatsPhrase(*found)), "categoryStats"));
        }
        block->setAccessibleName(name->text());
        card->column()->addWidget(block);
    }
    return card;
}

QWidget* StatisticsScreen::buildLearningProgress(QuizStatisticManager& statistics) {
    Card* card = titledCard("learningProgressCard", text("statistics.learningProgress"));
    card->column()->addWidget(smallLabel(text("statistics.learningProgressHint"), "chartHint"));
    const QLocale locale = context().localisation.locale();
    // The seven shares pair with the seven day names by index, oldest first. days.value yields an
    // empty name for an index that is out of range.
    const std::array<double, 7> shares = statistics.calculateLearningProgress();
    const QStringList days = lastSevenDays(context().clock->now(), locale);
    QChartView* chart = makeProgressChart(shares, days, context().localisation);
    QStringList spoken;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        spoken << days.value(static_cast<qsizetype>(i)) + ": " +
                      percentText(std::lround(shares[i] * 100), context().localisation);
    }
    chart->setAccessibleName(text("statistics.learningProgress"));
    chart->setAccessibleDescription(spoken.join(", "));
    card->column()->addWidget(chart);
    return card;
}

QWidget* StatisticsScreen::insightsCard(const char* name, const QString& titleKey,
                                        const std::vector<InsightRow>& rows) {
    Card* card = titledCard(name, text(titleKey));
    // A thin line goes between neighbouring rows, never before the first or after the last.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            card->column()->addWidget(thinLine());
        }
        card->column()->addWidget(insightRowWidget(rows[i], context().localisation));
    }
    return card;
}

QWidget* StatisticsScreen::buildTrainingInsightsCard(QuizStatisticManager& statistics) {
    // The training figures are turned into rows with the quiz's categories and the screen's
    // wording.
    return insightsCard(
        "trainingInsightsCard", "statistics.training_title",
        trainingInsightRows(statistics.calculateTrainingInsights(), m_quiz->categories, wording()));
}

QWidget* StatisticsScreen::buildExamInsightsCard(QuizStatisticManager& statistics) {
    // The exam figures are computed once and shared by the four insight rows, which appear in this
    // order.
    const ExamFigures figures = examFigures(statistics);
    return insightsCard("examInsightsCard", "statistics.insights.title",
                        {readinessInsight(figures), outcomeInsight(figures),
                         timeInsight(figures, wording()), focusInsight(figures)});
}

}  // namespace trainer
