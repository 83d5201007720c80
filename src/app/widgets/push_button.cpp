#include "app/widgets/push_button.h"

#include <QKeyEvent>

#include "app/widgets/press_keys.h"

namespace trainer {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, *event)) {
        QPushButton::keyPressEvent(event);
    }
}

}  // namespace trainer
