#pragma once

// The bar of one category's shares: correct, wrong (wrong and forgotten together), forgotten and
// new, left to right in the status colours, each as wide as its weight (the rate x 100, cut).

#include <QWidget>
#include <array>

#include "domain/training/category_performance.h"

namespace trainer {

class CategoryProgressBar : public QWidget {
    Q_OBJECT
public:
    // The start screen shows bars 8 high, the statistics page 24.
    explicit CategoryProgressBar(CategoryPerformance performance, qreal barHeight = 8,
                                 QWidget* parent = nullptr);

    const CategoryPerformance& performance() const { return m_performance; }
    qreal barHeight() const { return m_barHeight; }

    // The weights of the four parts in drawing order; they may add up to more than 100.
    static std::array<int, 4> weights(const CategoryPerformance& performance);
    // The colours of the four parts in drawing order.
    static const std::array<QColor, 4>& colours();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CategoryPerformance m_performance;
    qreal m_barHeight;
};

}  // namespace trainer
