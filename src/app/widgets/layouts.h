#pragma once

// Small layout chores shared by the screens.

class QLayout;

namespace trainer {

// Takes every item out of the layout and deletes it with its widget, so the layout can be filled
// anew.
void clearLayout(QLayout* layout);

}  // namespace trainer
