/*
 * Paints a rounded bar cut into four coloured parts whose widths follow whole-number weights taken
 * from the performance rates. weights() and colours() share one drawing order, so index i pairs a
 * part's weight with its colour. paintEvent sums the weights, draws nothing when the sum is zero,
 * clips to the rounded rectangle and fills each part in turn.
 */
#include "app/widgets/category_progress_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "app/widgets/status_colors.h"

namespace trainer {
namespace {

constexpr qreal kSpaceAbove = 4;
constexpr qreal kCornerRadius = 2;

// Truncates toward zero, e.g. a rate of 0.456 gives 45 and 0.999 gives 99.
int weightOf(double rate) {
    return static_cast<int>(std::trunc(rate * 100));
}

}  // namespace

CategoryProgressBar::CategoryProgressBar(CategoryPerformance performance, qreal barHeight,
                                         QWidget* parent)
    : QWidget(parent), m_performance(performance), m_barHeight(barHeight) {
    setObjectName("categoryProgressBar");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

std::array<int, 4> CategoryProgressBar::weights(const CategoryPerformance& performance) {
    return {weightOf(performance.correctRate), weightOf(performance.wrongRate),
            weightOf(performance.forgottenRate), weightOf(performance.newRate)};
}

const std::array<QColor, 4>& CategoryProgressBar::colours() {
    static const std::array<QColor, 4> colours = {statusColors::correct, statusColors::wrong,
                                                  statusColors::forgotten, statusColors::fresh};
    return colours;
}

QSize CategoryProgressBar::sizeHint() const {
    // The room above the bar counts in the height, e.g. a bar 8 high asks for 12.
    return {200, static_cast<int>(std::ceil(kSpaceAbove + m_barHeight))};
}

QSize CategoryProgressBar::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void CategoryProgressBar::paintEvent(QPaintEvent*) {
    const std::array<int, 4> parts = weights(m_performance);
    const int total = parts[0] + parts[1] + parts[2] + parts[3];
    // Empty performance draws nothing, which also keeps the division below from dividing by zero.
    if (total <= 0) {
        return;
    }
    QPainter painter(this);
    const QRectF bar(0, kSpaceAbove, width(), m_barHeight);
    QPainterPath rounded;
    rounded.addRoundedRect(bar, kCornerRadius, kCornerRadius);
    painter.setClipPath(rounded);
    // Edges from the running sum, so the parts meet without gaps and fill the row exactly.
    int before = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Example: width 200 and weights 50, 30, 0, 20 give edges 0, 100, 160, 160, 200; the zero
        // part is 0 wide.
        const qreal left = std::round(bar.width() * before / total);
        before += parts[i];
        const qreal right = std::round(bar.width() * before / total);
        painter.fillRect(QRectF(left, bar.top(), right - left, bar.height()), colours()[i]);
    }
}

}  // namespace trainer
