#pragma once

// The user metadata file of a quiz as the content writer stores it: the quiz's settings, with or
// without the numbers of stored records (written for information; nothing reads them back).

#include <optional>

#include "domain/content/quiz.h"
#include "domain/support/json_value.h"

namespace trainer {

struct StoredContentCounts {
    int questions = 0;
    int categories = 0;
    int explanations = 0;
};

// "id", "name", "language", "percentage_to_pass_exam", "time_for_exam", "questions_in_exam",
// with counts "user_questions_count", "user_categories_count" and "user_explanations_count",
// then "allowed_question_types" (lower-case type names) and "max_number_of_answers".
Json userMetadataJson(const Quiz& quiz, const std::optional<StoredContentCounts>& counts);

}  // namespace trainer
