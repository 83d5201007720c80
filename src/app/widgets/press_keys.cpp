/*
 * Turns Enter or Return into a click; when it returns false the caller hands the key to the base
 * handler.
 */
#include "app/widgets/press_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace trainer {

bool clickOnEnter(QAbstractButton& button, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    button.click();
    return true;
}

}  // namespace trainer
