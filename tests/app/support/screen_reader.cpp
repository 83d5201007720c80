/*
 * Records the accessibility events Qt sends while one ScreenReader lives, and reads the accessible
 * tree the way a screen reader walks it. The constructor points the file-wide s_listening at
 * itself, installs the static record as Qt's update handler and switches platform accessibility
 * on; the destructor undoes these in reverse order. record appends each event to that instance's
 * list, and announcements filters that list down to notifications shown. spokenOnFocus,
 * findAccessible and findShown query widgets and the accessible tree on demand instead of reading
 * recorded events.
 */
#include "tests/app/support/screen_reader.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QApplication>
#include <QWidget>

namespace trainer::testing {
namespace {

// The one instance that record writes to. A later ScreenReader replaces it, and destroying any
// instance sets it back to null, so only one reader records at a time.
ScreenReader* s_listening = nullptr;

// The offscreen platform has no reader of its own; switched on, Qt hands every event to the
// update handler.
void setAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

// True for a Grouping or Pane node with a non-empty name: the containers whose names spokenOnFocus
// reads out when the focus enters them.
bool isNamedGroup(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node != nullptr &&
           (node->role() == QAccessible::Grouping || node->role() == QAccessible::Pane) &&
           !node->text(QAccessible::Name).isEmpty();
}

}  // namespace

ScreenReader::ScreenReader() {
    s_listening = this;
    QAccessible::installUpdateHandler(&ScreenReader::record);
    setAccessibilityActive(true);
}

ScreenReader::~ScreenReader() {
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    s_listening = nullptr;
}

void ScreenReader::record(QAccessibleEvent* event) {
    QAccessibleInterface* node = event->accessibleInterface();
    // Events with no accessible interface are dropped, as are any that arrive while no reader is
    // listening. The name is read now, so a later rename does not change what was recorded.
    if (s_listening == nullptr || node == nullptr) {
        return;
    }
    s_listening->m_events.push_back(
        {event->type(), node->role(), node->text(QAccessible::Name), event->object()});
}

QStringList ScreenReader::announcements() const {
    QStringList spoken;
    for (const ReaderEvent& event : m_events) {
        // Only an ObjectShow on a Notification node counts as spoken; focus, name and state events
        // stay in events() but are left out here.
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
            spoken << event.name;
        }
    }
    return spoken;
}

QStringList spokenOnFocus(QWidget* control, QWidget* from) {
    QStringList spoken;
    // With a shared parent no group is entered, so only the control is spoken. Otherwise the walk
    // climbs from the control's parent and stops at the first ancestor that is, or holds, from; a
    // null from walks to the top. Example: control in group B inside group A, from inside A but
    // outside B: B is added, A stops the walk, and the result is B, name, description.
    if (from == nullptr || from->parentWidget() != control->parentWidget()) {
        for (QWidget* at = control->parentWidget(); at != nullptr; at = at->parentWidget()) {
            if (from != nullptr && (at == from || at->isAncestorOf(from))) {
                break;
            }
            if (isNamedGroup(at)) {
                // Prepended because the walk runs from the inside out, so the outermost group ends
                // up first.
                spoken.prepend(QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name));
            }
        }
    }
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    spoken << node->text(QAccessible::Name);
    // The name is always added, even when empty; the description only when it has text.
    if (const QString description = node->text(QAccessible::Description); !description.isEmpty()) {
        spoken << description;
    }
    return spoken;
}

NameTest named(const QString& name) {
    return [name](const QString& shown) { return shown == name; };
}
NameTest startingWith(const QString& start) {
    return [start](const QString& shown) { return shown.startsWith(start); };
}
NameTest endingWith(const QString& end) {
    return [end](const QString& shown) { return shown.endsWith(end); };
}
NameTest containing(const QString& part) {
    return [part](const QString& shown) { return shown.contains(part); };
}

QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const NameTest& name) {
    // An invisible node is skipped with its whole subtree, so nothing under a hidden part is ever
    // found.
    if (root == nullptr || root->state().invisible) {
        return nullptr;
    }
    if (root->role() == role && name(root->text(QAccessible::Name))) {
        return root;
    }
    // Depth first, each node before its children and children in index order, so the first match
    // in that order wins.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), role, name)) {
            return found;
        }
    }
    return nullptr;
}

QAccessibleInterface* findShown(QAccessible::Role role, const NameTest& name) {
    // Windows are tried in topLevelWidgets order and hidden ones are skipped; the first window
    // holding a match gives the result.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            if (QAccessibleInterface* found =
                    findAccessible(QAccessible::queryAccessibleInterface(window), role, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace trainer::testing
