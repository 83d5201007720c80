#pragma once

// The written forms of the question types in an import file's QUESTIONTYPE column.

#include <string_view>

#include "domain/content/quiz_enums.h"

namespace trainer {

// The type whose written form ("single choice", "true-false", "fill_in_the_blanks", ...) equals
// the cell lower-cased, not trimmed; MULTIPLE_CHOICE for every other text, the empty one too.
QuestionType parseQuestionType(std::string_view cell);

}  // namespace trainer
