/*
 * Maps the text of an import file's QUESTIONTYPE cell to a QuestionType through a fixed table of
 * written forms. Space, hyphen and underscore spellings are all listed. The match is exact apart
 * from ASCII letter case, and anything unlisted falls back to MULTIPLE_CHOICE.
 */
#include "domain/authoring/question_type_forms.h"

#include <array>
#include <string>
#include <utility>

#include "domain/support/ascii_text.h"

namespace trainer {
namespace {

// The forms are ASCII, so lower-casing ASCII letters decides every match.
constexpr std::array<std::pair<std::string_view, QuestionType>, 19> kWrittenForms{{
    {"single choice", QuestionType::SINGLE_CHOICE},
    {"single-choice", QuestionType::SINGLE_CHOICE},
    {"single_choice", QuestionType::SINGLE_CHOICE},
    {"true or false", QuestionType::TRUE_FALSE},
    {"true false", QuestionType::TRUE_FALSE},
    {"true-false", QuestionType::TRUE_FALSE},
    {"true_false", QuestionType::TRUE_FALSE},
    {"fill in the blanks", QuestionType::FILL_IN_THE_BLANKS},
    {"fill-in-the-blanks", QuestionType::FILL_IN_THE_BLANKS},
    {"fill_in_the_blanks", QuestionType::FILL_IN_THE_BLANKS},
    {"matching", QuestionType::MATCHING},
    {"matching-questions", QuestionType::MATCHING},
    {"matching_questions", QuestionType::MATCHING},
    {"ordering", QuestionType::ORDERING},
    {"ordering-questions", QuestionType::ORDERING},
    {"ordering_questions", QuestionType::ORDERING},
    {"text input", QuestionType::TEXT_INPUT},
    {"text-input", QuestionType::TEXT_INPUT},
    {"text_input", QuestionType::TEXT_INPUT},
}};

}  // namespace

QuestionType parseQuestionType(std::string_view cell) {
    // The cell is lower-cased but not trimmed, so " Matching" with a leading space matches nothing
    // and becomes MULTIPLE_CHOICE.
    const std::string lower = toLowerAscii(cell);
    // A linear search over the 19 forms; the first equal form gives the type.
    for (const auto& [form, type] : kWrittenForms) {
        if (lower == form) {
            return type;
        }
    }
    // "multiple choice" is not in the table, so it reaches this line like any unknown or empty
    // text.
    return QuestionType::MULTIPLE_CHOICE;
}

}  // namespace trainer
