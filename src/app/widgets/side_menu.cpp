#include "widgets/side_menu.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/app_theme.h"

namespace trainer {

SideMenu::SideMenu(QWidget* page)
    : QWidget(page), m_panel(new QWidget(this)), m_title(new QLabel), m_entries(new QVBoxLayout) {
    setObjectName("sideMenu");
    m_panel->setObjectName("sideMenuPanel");
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setAutoFillBackground(true);
    m_title->setObjectName("sideMenuTitle");
    m_title->setWordWrap(true);
    auto* header = new QWidget;
    header->setObjectName("sideMenuHeader");
    header->setAttribute(Qt::WA_StyledBackground);
    header->setMinimumHeight(120);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addStretch();
    headerLayout->addWidget(m_title);

    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    m_entries->setContentsMargins(8, 8, 8, 8);
    column->addLayout(m_entries);
    column->addStretch();

    page->installEventFilter(this);
    hide();
}

void SideMenu::setTitle(const QString& title) {
    m_title->setText(title);
    m_panel->setAccessibleName(title);
}

QPushButton* SideMenu::addEntry(const QString& objectName, std::optional<Icon> icon,
                                std::function<void()> action) {
    auto* entry = new QPushButton;
    entry->setObjectName(objectName);
    entry->setFlat(true);
    entry->setStyleSheet("text-align: left; padding: 10px 12px;");
    if (icon) {
        entry->setIcon(makeIcon(*icon, palette().color(QPalette::WindowText)));
    }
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
    m_panel->setStyleSheet(
        QStringLiteral("QWidget#sideMenuPanel { background: %1; }"
                       "QWidget#sideMenuHeader { background: %2; }"
                       "QLabel#sideMenuTitle { color: %3; font-size: 22px; font-weight: 500; }")
            .arg(theme.colors.surface.name(), theme.colors.primary.name(),
                 theme.colors.onPrimary.name()));
    setGeometry(parentWidget()->rect());
    m_panel->setGeometry(0, 0, kWidth, height());
    show();
    raise();
    setFocus();
    if (auto* first = m_panel->findChild<QPushButton*>()) {
        first->setFocus();
    }
}

void SideMenu::close() {
    hide();
}

bool SideMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        m_panel->setGeometry(0, 0, kWidth, height());
    }
    return QWidget::eventFilter(watched, event);
}

void SideMenu::mousePressEvent(QMouseEvent* event) {
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        close();
    }
}

void SideMenu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The page behind the menu is dimmed.
void SideMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
}

}  // namespace trainer
