#pragma once

// Writes the user's own content files of a quiz in the form that their readers read back: the
// questions, categories and explanations files, each a header row and one row per record.

#include <stdexcept>
#include <string>
#include <vector>

#include "domain/content/explanation.h"
#include "domain/content/question.h"
#include "domain/content/question_category.h"

namespace trainer {

// A question that the questions file cannot hold without losing part of it.
class UnstorableQuestion : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Columns ID, CATEGORY, QUESTIONTYPE, DIFFICULTY, QUESTION, PARAMETERS, EXPLANATION,
// CORRECTANSWERS, ANSWER1 to ANSWER5, SCORE, MANDATORY; an answer whose id is outside 1 to 5 gets
// its own ANSWERn column after ANSWER5 (ANSWER0 before ANSWER1), so no answer is lost. Throws
// UnstorableQuestion, before anything is written, for an answer id below 0 or two answers of one
// question with the same id. Logs each question as it goes.
std::string questionsCsvText(const std::vector<Question>& questions);

// Columns ID, NAME, NUMBER_OF_QUESTIONS_IN_EXAM, SORTINDEX, DESCRIPTION, LOGO, TYPE.
std::string categoriesCsvText(const std::vector<QuestionCategory>& categories);

// Columns ID, NAME, EXPLANATION, IMAGENAME (empty when none), REF, IN_GLOSSAR.
std::string explanationsCsvText(const std::vector<Explanation>& explanations);

}  // namespace trainer
