#pragma once

// Reads a quiz's categories file (columns ID, NAME, NUMBER_OF_QUESTIONS_IN_EXAM, SORTINDEX,
// DESCRIPTION, LOGO, TYPE, all required).

#include <string_view>
#include <vector>

#include "content/question_category.h"

namespace trainer {

// The categories in file order. One bad row (a missing column or cell, an integer column that
// holds no whole number) fails the whole file: throws after logging the row.
std::vector<QuestionCategory> readCategoriesCsv(std::string_view text);

}  // namespace trainer
