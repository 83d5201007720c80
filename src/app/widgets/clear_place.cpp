#include "app/widgets/clear_place.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace trainer {
namespace {

// The air the box keeps from what it stands beside.
constexpr int kGap = 8;

struct Obstacles {
    std::vector<QRect> controls;
    std::vector<QRect> texts;
};

bool isControl(const QWidget& widget) {
    return widget.focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(&widget);
}

bool holdsShownChild(const QWidget& widget) {
    const auto children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(
        children, [](const QWidget* child) { return !child->isHidden() && !child->isWindow(); });
}

// Where the lines of a label's text stand inside it, by its alignment.
QRect textArea(const QLabel& label) {
    const QRect contents = label.contentsRect();
    const QSize hint = label.sizeHint();
    const int height = label.wordWrap() ? label.heightForWidth(label.width()) : hint.height();
    const int width = label.wordWrap() ? contents.width() : hint.width();
    const QSize lines = QSize(width, height).boundedTo(contents.size());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), lines, contents);
}

// What a widget shows, on the window, as far as the areas around it let it be seen: a control
// whole, a label by its lines, any other widget that draws without children whole. Containers
// count by what they hold.
void addShown(const QWidget& window, const QWidget& widget, Obstacles& found) {
    const QRect seen = widget.visibleRegion().boundingRect();
    if (seen.isEmpty()) {
        return;
    }
    const auto onWindow = [&](const QRect& area) {
        return QRect(widget.mapTo(&window, area.topLeft()), area.size());
    };
    if (isControl(widget)) {
        found.controls.push_back(onWindow(seen));
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty() && label->pixmap().isNull()) {
            return;
        }
        if (const QRect lines = textArea(*label) & seen; !lines.isEmpty()) {
            found.texts.push_back(onWindow(lines));
        }
    } else if (!holdsShownChild(widget)) {
        found.texts.push_back(onWindow(seen));
    }
}

Obstacles obstaclesOn(const QWidget& window, const QWidget& box) {
    Obstacles found;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget != &box && widget->window() == &window && widget->isVisible()) {
            addShown(window, *widget, found);
        }
    }
    // A dialog over the window hides what stands behind it.
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QDialog*>(top) && top->isVisible() && top->parentWidget() &&
            top->parentWidget()->window() == &window) {
            const QRect frame = top->frameGeometry();
            found.controls.emplace_back(window.mapFromGlobal(frame.topLeft()), frame.size());
        }
    }
    return found;
}

// The lowest top, not below the usual one, where the box meets none of the areas.
std::optional<int> lowestFreeTop(const std::vector<const std::vector<QRect>*>& areas, int left,
                                 QSize size, int usualTop) {
    std::vector<int> tops{usualTop};
    for (const auto* set : areas) {
        for (const QRect& area : *set) {
            tops.push_back(area.top() - kGap - size.height());
            tops.push_back(area.bottom() + 1 + kGap);
        }
    }
    std::ranges::sort(tops, std::greater<>());
    for (const int top : tops) {
        if (top < 0 || top > usualTop) {
            continue;
        }
        const QRect aired = QRect(QPoint(left, top), size).adjusted(0, -kGap, 0, kGap);
        const bool meets = std::ranges::any_of(areas, [&](const auto* set) {
            return std::ranges::any_of(*set,
                                       [&](const QRect& area) { return area.intersects(aired); });
        });
        if (!meets) {
            return top;
        }
    }
    return std::nullopt;
}

}  // namespace

int clearTop(const QWidget& window, const QWidget& box, QSize size, int usualTop) {
    const Obstacles found = obstaclesOn(window, box);
    const int left = (window.width() - size.width()) / 2;
    if (const auto top = lowestFreeTop({&found.controls, &found.texts}, left, size, usualTop)) {
        return *top;
    }
    return lowestFreeTop({&found.controls}, left, size, usualTop).value_or(usualTop);
}

}  // namespace trainer
