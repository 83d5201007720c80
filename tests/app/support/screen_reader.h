#pragma once

// What a screen reader is told of the screens, read offscreen: while a ScreenReader lives, Qt's
// accessibility is on and the events a reader speaks from are recorded (focus, notifications
// shown, name and state changes), and the tree can be searched as a reader walks it.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace trainer::testing {

struct ReaderEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    // As the object was named when the event came.
    QString name;
    QPointer<QObject> object;
};

class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    const std::vector<ReaderEvent>& events() const { return m_events; }
    // The texts of the notifications shown since the last clear, in order: what the reader
    // spoke of itself.
    QStringList announcements() const;
    void clear() { m_events.clear(); }

private:
    static void record(QAccessibleEvent* event);

    std::vector<ReaderEvent> m_events;
};

// What the reader speaks when the focus lands on the control, coming from `from`: the names of
// the named groups it enters, outermost first (none while both share a parent), then the
// control's name and, where it has one, its description.
QStringList spokenOnFocus(QWidget* control, QWidget* from);

using NameTest = std::function<bool(const QString&)>;
NameTest named(const QString& name);
NameTest startingWith(const QString& start);
NameTest endingWith(const QString& end);
NameTest containing(const QString& part);

// The first object of the role whose name passes, below the root, skipping what is not shown.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const NameTest& name);
// The same in every window that is shown, as the reader's tree lists them.
QAccessibleInterface* findShown(QAccessible::Role role, const NameTest& name);

}  // namespace trainer::testing
