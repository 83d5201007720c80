#pragma once

// What the quiz settings editor stores when the learner saves, told as what a fresh start reads:
// the quiz's language when it changed (QuizManager::changeLanguage), then its settings
// (QuizManager::updateQuizSettings).

#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/save_outcome.h"

namespace trainer {

struct SavedQuizSettings {
    bool moved = false;     // the list names the quiz in the language it did not have before
    SaveResult language{};  // stored when the language did not change
    SaveResult settings{};  // not tried, and so notStored, when the move was not stored

    // The less stored of the two.
    SaveResult overall() const { return lessStored(language, settings); }
};

// `entry` is the quiz's list entry; it takes the new language once the list names it, also when
// the settings after it fail, so that the next save does not move the quiz again.
SavedQuizSettings saveQuizSettings(const QuizManager& manager, QuizListItem& entry,
                                   const Quiz& quiz);

}  // namespace trainer
