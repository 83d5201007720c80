#pragma once

// After the user's content or settings of a quiz changed (a saved question, an import, new exam
// settings), every screen of the quiz sees the change: the quiz and statistics entries of its id
// load anew, whichever list entry keys them.

namespace trainer {

class StateContainer;

// Invalidates every quizProvider and quizStatisticManagerProvider entry whose key has the id.
void refreshQuizEntries(StateContainer& container, int quizId);

}  // namespace trainer
