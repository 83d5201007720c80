/*
 * Wraps a push button whose own layout holds a spinner. All state lives in Options, and every
 * setter ends in refresh. refresh swaps the label for the spinner while loading and enables the
 * button only when it is idle and has an action.
 */
#include "app/widgets/primary_button.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/widgets/progress_spinner.h"
#include "app/widgets/push_button.h"

namespace trainer {

PrimaryButton::PrimaryButton(Options options, QWidget* parent)
    : QWidget(parent),
      m_options(std::move(options)),
      m_button(new PushButton),
      m_spinner(new ProgressSpinner(20, 2)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_button->setObjectName("primaryButton");
    m_button->setProperty("primary", true);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_button->setMinimumHeight(44);
    // The spinner sits in the button's own layout, centred on its face, so it shows where the
    // cleared label was.
    auto* inner = new QHBoxLayout(m_button);
    inner->setAlignment(Qt::AlignCenter);
    inner->addWidget(m_spinner);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] {
        // Checked again at click time, in addition to the enabled state refresh sets.
        if (!m_options.isLoading && m_options.onPressed) {
            m_options.onPressed();
        }
    });
    refresh();
}

void PrimaryButton::setLabel(const QString& label) {
    m_options.label = label;
    refresh();
}

void PrimaryButton::setOnPressed(std::function<void()> onPressed) {
    m_options.onPressed = std::move(onPressed);
    refresh();
}

void PrimaryButton::setLoading(bool isLoading) {
    m_options.isLoading = isLoading;
    refresh();
}

void PrimaryButton::refresh() {
    m_button->setText(m_options.isLoading ? QString() : m_options.label);
    m_spinner->setVisible(m_options.isLoading);
    // Without an action, the button stays disabled even when not loading.
    m_button->setEnabled(!m_options.isLoading && m_options.onPressed != nullptr);
}

}  // namespace trainer
