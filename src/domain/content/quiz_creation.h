#pragma once

// The creation of a quiz as the quiz selection asks for it, told as what a fresh start reads: the
// quiz stands once the list names it, also when the list could not be made durable.

#include <optional>
#include <string>

#include "domain/content/quiz_list_item.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/support/save_outcome.h"

namespace trainer {

struct QuizCreation {
    SaveResult result;
    std::optional<QuizListItem> entry{};  // the new quiz, unless the result is notStored
};

// QuizListManager::createNewQuiz, its failure told instead of thrown.
QuizCreation createQuiz(const QuizListManager& list, const std::string& name);

}  // namespace trainer
