#include "app/widgets/custom_app_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/shell/router.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"

namespace trainer {

CustomAppBar::CustomAppBar(Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    setObjectName("customAppBar");
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* column = flatColumn(this);

    auto* header = new QWidget;
    header->setFixedHeight(kHeight);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(4, 0, 4, 0);

    // Equal side boxes keep the title centred whatever stands left or right of it.
    auto* leading = new QWidget;
    auto* leadingRow = new QHBoxLayout(leading);
    leadingRow->setContentsMargins(0, 0, 0, 0);
    if (m_options.showBackButton) {
        m_backButton = new IconButton(Icon::ArrowBack);
        m_backButton->setObjectName("backButton");
        setBackLabel("Back");
        connect(m_backButton, &IconButton::clicked, this, &CustomAppBar::goBack);
        // Escape goes back as the arrow does, wherever the focus stands on the page. It lives on
        // the arrow, so it holds only while the arrow is shown: not on a page under another, nor
        // at the root. A control that takes Escape itself (an open side panel) keeps it.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), m_backButton);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this, &CustomAppBar::goBack);
        leadingRow->addWidget(m_backButton);
    } else if (m_options.leading != nullptr) {
        leadingRow->addWidget(m_options.leading);
    }
    leadingRow->addStretch();

    auto* trailing = new QWidget;
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->addStretch();
    for (QWidget* action : m_options.actions) {
        trailingRow->addWidget(action);
    }

    m_title = new QLabel(m_options.title);
    m_title->setObjectName("customAppBarTitle");
    m_title->setAlignment(Qt::AlignCenter);

    row->addWidget(leading, 1);
    row->addWidget(m_title, 0);
    row->addWidget(trailing, 1);
    column->addWidget(header);
    if (m_options.bottom != nullptr) {
        column->addWidget(m_options.bottom);
    }
}

QString CustomAppBar::title() const {
    return m_title->text();
}

void CustomAppBar::setTitle(const QString& title) {
    m_title->setText(title);
}

void CustomAppBar::setBackLabel(const QString& label) {
    if (m_backButton != nullptr) {
        m_backButton->setLabel(label);
    }
}

int CustomAppBar::preferredHeight() const {
    return kHeight + (m_options.bottom ? m_options.bottom->sizeHint().height() : 0);
}

QSize CustomAppBar::sizeHint() const {
    return {QWidget::sizeHint().width(), preferredHeight()};
}

// Closing the page does nothing at the root of the stack, so the arrow is not offered there.
void CustomAppBar::showEvent(QShowEvent* event) {
    if (m_backButton != nullptr && !m_options.onBackPressed) {
        m_backButton->setVisible(m_options.router != nullptr && m_options.router->canPop());
    }
    QWidget::showEvent(event);
}

void CustomAppBar::goBack() {
    if (m_options.onBackPressed) {
        m_options.onBackPressed();
    } else if (m_options.router != nullptr) {
        m_options.router->pop();
    }
}

}  // namespace trainer
