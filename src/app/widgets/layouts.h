#pragma once

// Small layout chores shared by the screens.

#include <QScrollArea>

class QLayout;
class QVBoxLayout;

namespace trainer {

// The owner's column without margins or spacing: pages stack their header, body and bottom bar
// in it edge to edge.
QVBoxLayout* flatColumn(QWidget* owner);

// A frameless area that scrolls the content up and down; the content takes the area's width.
QScrollArea* scrollingArea(QWidget* content);

// Takes every item out of the layout and deletes it with its widget, so the layout can be filled
// anew.
void clearLayout(QLayout* layout);

}  // namespace trainer
