/*
 * Plain horizontal line in a grey about one third opaque, so it shows over light and dark
 * surfaces.
 */
#include "app/widgets/divider.h"

#include <QFrame>

namespace trainer {

QFrame* makeDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet("color: rgba(128, 128, 128, 80);");
    return line;
}

}  // namespace trainer
