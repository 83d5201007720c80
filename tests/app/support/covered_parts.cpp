/*
 * Lists the visible labels and controls inside some root widgets whose seen part meets a rectangle
 * of the screen. partsUnder walks each root's descendants and skips hidden widgets and those that
 * are neither control nor label. It takes a plain label's text box, or else the whole rectangle,
 * and clips that to the visible region. It then maps the result to screen coordinates and tests it
 * against the area, and described() names each hit.
 */
#include "tests/app/support/covered_parts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace trainer::testing {
namespace {

bool isControl(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           widget.focusPolicy() != Qt::NoFocus;
}

// The lines of a plain label's text; a label of rich text counts whole.
QRect textLines(const QLabel& label) {
    // Rich text and empty labels count by their whole rectangle, since they have no plain line box
    // here.
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich || label.text().isEmpty()) {
        return label.rect();
    }
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return label.fontMetrics().boundingRect(label.contentsRect(), flags, label.text());
}

QString described(const QWidget& widget) {
    const QString name =
        widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
    const auto* label = qobject_cast<const QLabel*>(&widget);
    return label ? name + " \"" + label->text() + "\"" : name;
}

}  // namespace

QRect onScreen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QStringList partsUnder(const QRect& area, const std::vector<const QWidget*>& roots) {
    QStringList parts;
    for (const QWidget* root : roots) {
        for (const QWidget* part : root->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(part);
            if (!part->isVisible() || (!isControl(*part) && label == nullptr)) {
                continue;
            }
            const QRect own = label && !isControl(*part) ? textLines(*label) : part->rect();
            // Clipping to the visible region drops what overlapping widgets hide, and an empty
            // result skips the part.
            const QRect seen = own & part->visibleRegion().boundingRect();
            if (!seen.isEmpty() &&
                QRect(part->mapToGlobal(seen.topLeft()), seen.size()).intersects(area)) {
                parts << described(*part);
            }
        }
    }
    return parts;
}

}  // namespace trainer::testing
