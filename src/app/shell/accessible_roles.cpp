#include "app/shell/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStackedWidget>

#include "app/shell/screen.h"
#include "app/widgets/custom_app_bar.h"

namespace trainer {
namespace {

constexpr const char* kRoleProperty = "trainerAccessibleRole";

// A group or notification whose name, unless one is set, is the text it shows.
class NamedByText : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) {
            return own;
        }
        const auto* label = qobject_cast<const QLabel*>(widget());
        return label != nullptr ? label->text() : QString();
    }
};

// A page: named by the title of its header, so arriving on it says where the learner is.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) {
            return own;
        }
        const auto* header = widget()->findChild<const CustomAppBar*>();
        return header != nullptr ? header->title() : QString();
    }
};

QAccessibleInterface* trainerRoles(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // Asked once per class of the widget, most derived first: only the first answer counts.
    if (className != QLatin1String(widget->metaObject()->className())) {
        return nullptr;
    }
    if (const QVariant role = widget->property(kRoleProperty); role.isValid()) {
        return new NamedByText(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    if (qobject_cast<Screen*>(widget) != nullptr) {
        return new PageAccessible(widget);
    }
    if (qobject_cast<QStackedWidget*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Client);
    }
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(trainerRoles);
}

void readAsGroup(QWidget* widget) {
    widget->setProperty(kRoleProperty, static_cast<int>(QAccessible::Grouping));
}

void readAsNotification(QWidget* widget) {
    widget->setProperty(kRoleProperty, static_cast<int>(QAccessible::Notification));
}

}  // namespace trainer
