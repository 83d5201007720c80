/*
 * Builds the menu's panel as a header over a column of flat buttons, and styles the panel from the
 * current theme each time it opens. Entries added later stack between the header and the closing
 * stretch, so they stay at the top.
 */
#include "app/widgets/side_menu.h"
#include "app/widgets/push_button.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"

namespace trainer {

SideMenu::SideMenu(QWidget* page)
    : OverlayPanel(page, Side::left, kWidth), m_title(new QLabel), m_entries(new QVBoxLayout) {
    setObjectName("sideMenu");
    panel()->setObjectName("sideMenuPanel");
    m_title->setObjectName("sideMenuTitle");
    m_title->setWordWrap(true);
    auto* header = new QWidget;
    header->setObjectName("sideMenuHeader");
    header->setAttribute(Qt::WA_StyledBackground);
    header->setMinimumHeight(120);
    auto* headerLayout = new QVBoxLayout(header);
    // The stretch above the title holds it at the bottom of the header, which is at least 120
    // pixels tall.
    headerLayout->addStretch();
    headerLayout->addWidget(m_title);

    auto* column = new QVBoxLayout(panel());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    m_entries->setContentsMargins(8, 8, 8, 8);
    column->addLayout(m_entries);
    column->addStretch();
}

void SideMenu::setTitle(const QString& title) {
    m_title->setText(title);
    panel()->setAccessibleName(title);
}

QPushButton* SideMenu::addEntry(const QString& objectName, std::optional<Icon> icon,
                                std::function<void()> action) {
    auto* entry = new PushButton;
    entry->setObjectName(objectName);
    // A flat PushButton, so Enter and Return press the entry and the focused entry shows a ring.
    entry->setFlat(true);
    entry->setStyleSheet("text-align: left; padding: 10px 12px;");
    if (icon) {
        entry->setIcon(makeIcon(*icon, palette().color(QPalette::WindowText)));
    }
    // The timer's context is the menu: if the menu is deleted before the next turn of the loop,
    // the action never runs.
    connect(entry, &QPushButton::clicked, this, [this, action = std::move(action)] {
        close();
        // The action may leave the page: run it once the click is over.
        QTimer::singleShot(0, this, action);
    });
    m_entries->addWidget(entry);
    return entry;
}

void SideMenu::addDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("color: rgba(128, 128, 128, 80);");
    m_entries->addWidget(line);
}

void SideMenu::open() {
    const ThemeData& theme = AppTheme::current();
    // Read from the theme at each opening, so a theme changed while the menu was closed shows the
    // next time it opens.
    panel()->setStyleSheet(
        QStringLiteral("QWidget#sideMenuPanel { background: %1; }"
                       "QWidget#sideMenuHeader { background: %2; }"
                       "QLabel#sideMenuTitle { color: %3; font-size: 22px; font-weight: 500; }")
            .arg(theme.colors.surface.name(), theme.colors.primary.name(),
                 theme.colors.onPrimary.name()));
    showPanel();
    // The first push button findChild finds takes the focus, so the keyboard starts on an entry;
    // when there is none, nothing is focused.
    if (auto* first = panel()->findChild<QPushButton*>()) {
        first->setFocus();
    }
}

}  // namespace trainer
