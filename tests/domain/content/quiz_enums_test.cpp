/*
 * Checks the stored names of the quiz enums. For each type, allEnumValues must give the values in
 * the listed order, storedName must give the listed name, and enumFromStoredName must map that
 * name back to its value. toString is checked to give the type name, a dot, then the value name.
 * Name lookup must be exact in case, and an empty string must give nullopt.
 */
#include "domain/content/quiz_enums.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

// Every stored name maps back to its own value, in declaration order.
template <StoredEnum E>
void expectNamesRoundTrip(std::initializer_list<std::string_view> expected) {
    std::vector<std::string_view> names;
    for (const E value : allEnumValues<E>()) {
        names.push_back(storedName(value));
        EXPECT_EQ(enumFromStoredName<E>(storedName(value)), value);
    }
    // The collected names are compared as a sequence, not as a set, so the order is checked too.
    // Reordering an enum or its name table fails here even when every single round trip still
    // holds.
    EXPECT_EQ(names, std::vector<std::string_view>(expected));
}

TEST(QuizEnums, StoredNamesInIndexOrder) {
    expectNamesRoundTrip<QuizType>({"Trivia", "Vocabulary", "Exam"});
    // The same name may appear in several types, as NEW does here and in two types below, because
    // lookup always goes through one type's template argument.
    expectNamesRoundTrip<QuizStatus>({"NEW", "DRAFT", "SUBMITTED", "IN_REVIEW", "RELEASED"});
    expectNamesRoundTrip<QuizMode>({"TRAINING", "EXAM", "FLASHCARDS"});
    expectNamesRoundTrip<QuestionType>({"SINGLE_CHOICE", "MULTIPLE_CHOICE", "TRUE_FALSE",
                                        "FILL_IN_THE_BLANKS", "MATCHING", "ORDERING",
                                        "TEXT_INPUT"});
    expectNamesRoundTrip<QuestionDifficulty>(
        {"VERY_HARD", "HARD", "MODERATE", "EASY", "VERY_EASY"});
    expectNamesRoundTrip<QuestionAnswerStatus>({"CORRECT", "WRONG", "FORGOTTEN", "NEW"});
    expectNamesRoundTrip<StopCondition>(
        {"ALL_ANSWERED", "TIME_UP", "USER_ABORTED", "ALL_CORRECT", "EXAM_READY", "FIRST_WRONG"});
    expectNamesRoundTrip<QuestionPriority>(
        {"NEW", "WRONG", "FAVORITES", "HARD", "DUE", "CORRECT", "FORGOTTEN", "WEAKEST"});
    // These names are lower camel case, unlike the other types, and must be matched exactly as
    // written.
    expectNamesRoundTrip<DocumentDisplayType>(
        {"list", "webview", "external", "flashcards", "mindmap", "bonusQuestions"});
}

TEST(QuizEnums, TextFormIsTypeNameDotValueName) {
    EXPECT_EQ(toString(QuizType::Trivia), "QuizType.Trivia");
    EXPECT_EQ(toString(QuestionDifficulty::VERY_HARD), "QuestionDifficulty.VERY_HARD");
    EXPECT_EQ(toString(DocumentDisplayType::bonusQuestions), "DocumentDisplayType.bonusQuestions");
}

TEST(QuizEnums, NameLookupIsExactIncludingCase) {
    // QuizType has Exam, so this lookup fails only because of case. Lookup does not fold case.
    EXPECT_EQ(enumFromStoredName<QuizType>("exam"), std::nullopt);
    EXPECT_EQ(enumFromStoredName<DocumentDisplayType>("Webview"), std::nullopt);
    EXPECT_EQ(enumFromStoredName<QuizStatus>("Released"), std::nullopt);
    EXPECT_EQ(enumFromStoredName<QuizStatus>(""), std::nullopt);
}

}  // namespace
}  // namespace trainer
