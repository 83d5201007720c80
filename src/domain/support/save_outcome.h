#pragma once

// How a save ended, as a fresh start reads its files: stored; stored, but a folder could not be
// synced afterwards, so it may not survive a power loss; or not stored, the files read as before.
// A screen makes its message of it, and the failing-operation sweep reads it the same way.

#include <exception>
#include <string>
#include <utility>

#include "domain/support/file_error.h"

namespace trainer {

// From the most stored to the least.
enum class SaveOutcome { stored, notDurable, notStored };

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::stored;
    std::string reason{};  // the failure's text, unless stored

    // Whether a fresh start reads what the save stored.
    bool stands() const { return outcome != SaveOutcome::notStored; }
};

// The less stored of two parts of one save, the first when they are alike.
inline SaveResult lessStored(SaveResult one, SaveResult other) {
    return other.outcome > one.outcome ? std::move(other) : std::move(one);
}

// Runs the save: a NotDurableError is notDurable, any other exception notStored.
template <typename Save>
SaveResult trySave(Save&& save) {
    try {
        save();
        return {};
    } catch (const NotDurableError& error) {
        return {SaveOutcome::notDurable, error.what()};
    } catch (const std::exception& error) {
        return {SaveOutcome::notStored, error.what()};
    }
}

}  // namespace trainer
