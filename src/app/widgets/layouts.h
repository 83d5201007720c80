#pragma once

// Small layout chores shared by the screens.

#include <QMargins>
#include <QScrollArea>
#include <vector>

class QLayout;
class QVBoxLayout;

namespace trainer {

// The owner's column without margins or spacing: pages stack their header, body and bottom bar
// in it edge to edge.
QVBoxLayout* flatColumn(QWidget* owner);

// A frameless area that scrolls the content up and down (a ScrollingArea, which takes a Tab stop
// only where the content holds no controls); the content takes the area's width and at least its
// preferred height.
QScrollArea* scrollingArea(QWidget* content);

// A widget holding the pieces in a column within the margins, each stretched to take the room: a
// list and the line shown in its place while it is empty, of which one is visible at a time.
QWidget* stretchedColumn(const std::vector<QWidget*>& pieces, const QMargins& margins = {});

// Takes every item out of the layout and deletes it with its widget, so the layout can be filled
// anew.
void clearLayout(QLayout* layout);

// Tab visits the widgets in the order given, each right after the one before and the controls
// it holds: for content made after the controls that follow it on the page, which Tab would
// otherwise reach first.
void chainTabOrder(const std::vector<QWidget*>& widgets);

}  // namespace trainer
