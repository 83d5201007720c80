#pragma once

// What a screen reader is told of widgets whose Qt role says too little or too much. A page reads
// as a group named by its header's title, and a group of controls as a group named by its
// accessible name: the reader speaks such a name when the focus enters the group from outside.
// Stacks of pages are left out of what it speaks (they carry no meaning of their own), and a
// notification is spoken when it shows, whatever holds the focus.

class QWidget;

namespace trainer {

// Once, after the application object is made (Qt asks the factories it knows at that time).
void installAccessibleRoles();

// The widget reads as a group named by its accessible name. Before the widget is first shown:
// the reader keeps the role it was first told.
void readAsGroup(QWidget* widget);
// The widget reads as a notification named by its text (a label's) or accessible name.
void readAsNotification(QWidget* widget);

}  // namespace trainer
