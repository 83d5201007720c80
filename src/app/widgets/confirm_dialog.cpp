#include "app/widgets/confirm_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/widgets/push_button.h"

namespace trainer {

ConfirmDialog::ConfirmDialog(Texts texts, QWidget* parent)
    : QDialog(parent), m_cancel(new PushButton(texts.cancel)) {
    setObjectName("confirmDialog");
    setWindowTitle(texts.title);
    setAccessibleName(texts.title);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(texts.title);
    title->setProperty(textRole::kProperty, textRole::title);
    // A dialog that only says something has no title line.
    title->setVisible(!texts.title.isEmpty());
    auto* text = new QLabel(texts.text);
    text->setObjectName("confirmDialogText");
    text->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(text);

    auto* buttons = new QDialogButtonBox;
    m_cancel->setObjectName("cancelButton");
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    if (!texts.confirm.isEmpty()) {
        m_confirm = new PushButton(texts.confirm);
        m_confirm->setObjectName("confirmButton");
        if (texts.destructive) {
            m_confirm->setStyleSheet(
                QStringLiteral("color: %1;").arg(AppTheme::current().colors.error.name()));
        }
        buttons->addButton(m_confirm, QDialogButtonBox::AcceptRole);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Once inside the dialog, so that it is the dialog's default. Enter on a focused button
    // presses that button: the focus starts on the safe one too.
    m_cancel->setDefault(true);
    m_cancel->setFocus();
}

ConfirmDialog* ConfirmDialog::ask(QWidget* asker, Texts texts, std::function<void()> onConfirmed) {
    auto* dialog = new ConfirmDialog(std::move(texts), asker->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (onConfirmed) {
        // Bound to the asker: a page that is gone by then gets no answer.
        connect(dialog, &QDialog::accepted, asker, std::move(onConfirmed));
    }
    dialog->open();
    return dialog;
}

}  // namespace trainer
