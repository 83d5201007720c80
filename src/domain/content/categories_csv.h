#pragma once

// Reads a quiz's categories file (columns ID, NAME, NUMBER_OF_QUESTIONS_IN_EXAM, SORTINDEX,
// DESCRIPTION, LOGO, TYPE, all required).

#include <string_view>
#include <vector>

#include "domain/content/question_category.h"

namespace trainer {

class UnreadRows;

// The categories in file order. One bad row (a missing column or cell, an integer column that
// holds no whole number) fails the whole file: throws after logging the row. Rows that run
// together are noted in unread when it is given.
std::vector<QuestionCategory> readCategoriesCsv(std::string_view text,
                                                UnreadRows* unread = nullptr);

}  // namespace trainer
