/*
 * Checks parseQuestionType against a table of written cells, each paired with the type it must
 * yield. A cell that is not one of the accepted forms must fall back to MULTIPLE_CHOICE. Each
 * table row becomes one case of the parameterized suite.
 */
#include "domain/authoring/question_type_forms.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace trainer {
namespace {

// One table row: the cell text as an import holds it and the type the parse must return for it.
struct WrittenForm {
    const char* cell;
    QuestionType type;
};

// gtest prints a failing row through this, as the quoted cell followed by the stored name of the
// expected type.
void PrintTo(const WrittenForm& form, std::ostream* out) {
    *out << '"' << form.cell << "\" as " << storedName(form.type);
}

// Each type is accepted in its spaced, hyphen and underscore spellings. The rows after the comment
// expect MULTIPLE_CHOICE, among them the empty cell and cells with a leading or trailing space.
const WrittenForm kForms[] = {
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
    // Upper case is lowered; blanks, other spellings and the type's own name are not forms.
    {"Text Input", QuestionType::TEXT_INPUT},
    {"ORDERING", QuestionType::ORDERING},
    {"", QuestionType::MULTIPLE_CHOICE},
    {"multiple choice", QuestionType::MULTIPLE_CHOICE},
    {"single choice ", QuestionType::MULTIPLE_CHOICE},
    {" matching", QuestionType::MULTIPLE_CHOICE},
    {"true/false", QuestionType::MULTIPLE_CHOICE},
    {"fill in the blank", QuestionType::MULTIPLE_CHOICE},
    {"matching questions", QuestionType::MULTIPLE_CHOICE},
    {"textinput", QuestionType::MULTIPLE_CHOICE},
};

class QuestionTypeForm : public ::testing::TestWithParam<WrittenForm> {};

TEST_P(QuestionTypeForm, GivesTheTypeOfItsExactForm) {
    EXPECT_EQ(parseQuestionType(GetParam().cell), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Forms, QuestionTypeForm, ::testing::ValuesIn(kForms),
                         [](const auto& info) {
                             // The index keeps names unique even where cells reduce to the same
                             // letters. Row 16, "text input", gives "16_text_input_is_", and the
                             // empty cell at row 21 gives "21__is_".
                             std::string name = std::to_string(info.index) + "_";
                             for (const char c : std::string(info.param.cell)) {
                                 // Only ASCII letters are kept, because gtest names allow no
                                 // spaces or punctuation; digits in a cell would also become '_'.
                                 const bool plain =
                                     (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                                 name += plain ? c : '_';
                             }
                             return name + "_is_" + std::string(storedName(info.param.type));
                         });

}  // namespace
}  // namespace trainer
