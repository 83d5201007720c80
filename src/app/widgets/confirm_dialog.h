#pragma once

// A small dialog with a title, a text and its buttons: "cancel" closes it, the optional confirm
// button (red when it destroys something) accepts it. Cancel is the safe choice: the default, the
// focus when it opens, and Escape. It opens without blocking, and its answer reaches the caller
// only while the widget that asked still exists.

#include <QDialog>
#include <functional>

class QPushButton;

namespace trainer {

class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString title;  // empty: no title line
        QString text;
        QString cancel;
        QString confirm = {};  // empty: the dialog has only the cancel button
        bool destructive = false;
    };

    ConfirmDialog(Texts texts, QWidget* parent);

    // Opens the dialog over the asker's window; onConfirmed runs when it is accepted and the
    // asker still exists. Returns the open dialog, which deletes itself once closed.
    static ConfirmDialog* ask(QWidget* asker, Texts texts, std::function<void()> onConfirmed = {});

    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

private:
    QPushButton* m_cancel;
    QPushButton* m_confirm = nullptr;
};

}  // namespace trainer
