#pragma once

// How the deletion of a quiz ended once the quiz list no longer names it: the quiz is gone from
// the program in every case, and the program starts without it.

namespace trainer {

enum class QuizDeletion {
    complete,
    // A change stands that could not be made durable (the list's save or a file's removal): a
    // power loss may bring it back.
    notDurable,
    // Some of the quiz's files could not be removed. No listed quiz uses them; a new quiz of the
    // same name keeps them aside.
    filesLeft,
};

}  // namespace trainer
