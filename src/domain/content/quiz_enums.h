/*
 * Enumerations stored by name, each paired with an EnumNames table whose typeName labels the enum
 * and whose names array gives one stored name per value. The array's length must equal the value
 * count and its order must match declaration order, since names[i] is the stored form of the value
 * at index i. Reordering values shifts every index after the change. Renaming a string changes the
 * stored form, so data written under the old name no longer matches it.
 */
#pragma once

// The enumerations of quiz content, runs and training parameters, stored by the names of their
// values. Declaration order is index order.

#include <array>
#include <string_view>

#include "domain/support/stored_enum.h"

namespace trainer {

// Scoped enums, so NEW in QuizStatus, QuestionAnswerStatus and QuestionPriority does not clash.
enum class QuizType { Trivia, Vocabulary, Exam };
enum class QuizStatus { NEW, DRAFT, SUBMITTED, IN_REVIEW, RELEASED };
enum class QuizMode { TRAINING, EXAM, FLASHCARDS };
enum class QuestionType {
    SINGLE_CHOICE,
    MULTIPLE_CHOICE,
    TRUE_FALSE,
    FILL_IN_THE_BLANKS,
    MATCHING,
    ORDERING,
    TEXT_INPUT
};
// Ordered hardest first: index 0 is VERY_HARD and index 4 is VERY_EASY.
enum class QuestionDifficulty { VERY_HARD, HARD, MODERATE, EASY, VERY_EASY };
enum class QuestionAnswerStatus { CORRECT, WRONG, FORGOTTEN, NEW };
enum class StopCondition {
    ALL_ANSWERED,
    TIME_UP,
    USER_ABORTED,
    ALL_CORRECT,
    EXAM_READY,
    FIRST_WRONG
};
enum class QuestionPriority { NEW, WRONG, FAVORITES, HARD, DUE, CORRECT, FORGOTTEN, WEAKEST };
enum class DocumentDisplayType { list, webview, external, flashcards, mindmap, bonusQuestions };

// Each names array below is spelled exactly as its enumerators, so the stored text equals the C++
// name.
template <>
struct EnumNames<QuizType> {
    static constexpr std::string_view typeName = "QuizType";
    static constexpr std::array<std::string_view, 3> names{"Trivia", "Vocabulary", "Exam"};
};

template <>
struct EnumNames<QuizStatus> {
    static constexpr std::string_view typeName = "QuizStatus";
    static constexpr std::array<std::string_view, 5> names{"NEW", "DRAFT", "SUBMITTED", "IN_REVIEW",
                                                           "RELEASED"};
};

template <>
struct EnumNames<QuizMode> {
    static constexpr std::string_view typeName = "QuizMode";
    static constexpr std::array<std::string_view, 3> names{"TRAINING", "EXAM", "FLASHCARDS"};
};

template <>
struct EnumNames<QuestionType> {
    static constexpr std::string_view typeName = "QuestionType";
    // Seven names for the seven question types, index 6 being TEXT_INPUT.
    static constexpr std::array<std::string_view, 7> names{
        "SINGLE_CHOICE", "MULTIPLE_CHOICE", "TRUE_FALSE", "FILL_IN_THE_BLANKS",
        "MATCHING",      "ORDERING",        "TEXT_INPUT"};
};

template <>
struct EnumNames<QuestionDifficulty> {
    static constexpr std::string_view typeName = "QuestionDifficulty";
    static constexpr std::array<std::string_view, 5> names{"VERY_HARD", "HARD", "MODERATE", "EASY",
                                                           "VERY_EASY"};
};

template <>
struct EnumNames<QuestionAnswerStatus> {
    static constexpr std::string_view typeName = "QuestionAnswerStatus";
    static constexpr std::array<std::string_view, 4> names{"CORRECT", "WRONG", "FORGOTTEN", "NEW"};
};

template <>
struct EnumNames<StopCondition> {
    static constexpr std::string_view typeName = "StopCondition";
    static constexpr std::array<std::string_view, 6> names{
        "ALL_ANSWERED", "TIME_UP", "USER_ABORTED", "ALL_CORRECT", "EXAM_READY", "FIRST_WRONG"};
};

template <>
struct EnumNames<QuestionPriority> {
    static constexpr std::string_view typeName = "QuestionPriority";
    // Eight names, matching the eight priorities in order; NEW here is index 0, unlike
    // QuestionAnswerStatus where NEW is index 3.
    static constexpr std::array<std::string_view, 8> names{
        "NEW", "WRONG", "FAVORITES", "HARD", "DUE", "CORRECT", "FORGOTTEN", "WEAKEST"};
};

template <>
struct EnumNames<DocumentDisplayType> {
    static constexpr std::string_view typeName = "DocumentDisplayType";
    // These stored names keep the lower and camel case of the enumerators rather than upper case.
    static constexpr std::array<std::string_view, 6> names{
        "list", "webview", "external", "flashcards", "mindmap", "bonusQuestions"};
};

}  // namespace trainer
