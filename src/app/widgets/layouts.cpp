#include "app/widgets/layouts.h"

#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "app/widgets/scrolling_area.h"

namespace trainer {

QVBoxLayout* flatColumn(QWidget* owner) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QScrollArea* scrollingArea(QWidget* content) {
    auto* area = new ScrollingArea;
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Never squeezed below its preferred height to fit the area: it scrolls instead.
    content->setSizePolicy(content->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    area->setWidget(content);
    return area;
}

QWidget* stretchedColumn(const std::vector<QWidget*>& pieces, const QMargins& margins) {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(margins);
    for (QWidget* piece : pieces) {
        column->addWidget(piece, 1);
    }
    return holder;
}

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

namespace {

bool takesFocus(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus;
}

// The widget, when it takes the focus, and the controls inside it that do, in their present Tab
// order. Qt moves a widget alone, so its controls are moved with it one by one.
std::vector<QWidget*> withHeldControls(QWidget* widget) {
    std::vector<QWidget*> held;
    if (takesFocus(widget)) {
        held.push_back(widget);
    }
    for (QWidget* next = widget->nextInFocusChain(); next != widget;
         next = next->nextInFocusChain()) {
        if (widget->isAncestorOf(next) && takesFocus(next)) {
            held.push_back(next);
        }
    }
    return held;
}

}  // namespace

void chainTabOrder(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> order;
    for (QWidget* widget : widgets) {
        const std::vector<QWidget*> held = withHeldControls(widget);
        order.insert(order.end(), held.begin(), held.end());
    }
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace trainer
