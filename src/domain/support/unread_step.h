#pragma once

// A step of a change made in several files whose files nothing reads until a later step names
// them: new records before the file that names them, the files of a new quiz before the list that
// names it.

#include "domain/support/file_error.h"

namespace trainer {

// Runs the step. A file of the step that stands unsynced is still unread, so the change has not
// taken: its NotDurableError is passed on as the plain FileError of a change not made.
template <typename Step>
void runUnreadStep(Step&& step) {
    try {
        step();
    } catch (const NotDurableError& error) {
        throw FileError(error.operation(), error.path(), error.cause());
    }
}

}  // namespace trainer
