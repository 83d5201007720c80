/*
 * Names the long-term achievements a quiz can unlock and gives each the text it is stored under.
 * The enum and the EnumNames specialisation are two parallel lists of 22 entries, and only their
 * shared order ties each name to its enumerator.
 */
#pragma once

// The long-term achievements of a quiz, unlocked once and kept until reset; stored by name.
// Unrelated to the awards earned within one run (AchievementKind).

#include <array>
#include <string_view>

#include "domain/support/stored_enum.h"

namespace trainer {

enum class AchievementType {
    firstQuizStarted,
    firstQuizCompleted,
    firstPerfectScore,
    tenQuizzesCompleted,
    threePerfectScores,
    highScoreBeat,
    speedDemon,
    progress25,
    progress50,
    progress75,
    progress100,
    mastery25,
    mastery50,
    mastery75,
    everythingCorrect,
    threeStreak,
    sevenStreak,
    nightOwl,
    firstUserQuestion,
    twentyFiveUserQuestions,
    fiftyUserQuestions,
    oneHundredUserQuestions
};

template <>
struct EnumNames<AchievementType> {
    static constexpr std::string_view typeName = "AchievementType";
    // Each name spells its enumerator and sits at that enumerator's position. A new or moved
    // enumerator needs its name at the same index. A renamed entry leaves stored files naming an
    // achievement that is no longer known, and the reader skips such names.
    static constexpr std::array<std::string_view, 22> names{
        "firstQuizStarted",   "firstQuizCompleted",
        "firstPerfectScore",  "tenQuizzesCompleted",
        "threePerfectScores", "highScoreBeat",
        "speedDemon",         "progress25",
        "progress50",         "progress75",
        "progress100",        "mastery25",
        "mastery50",          "mastery75",
        "everythingCorrect",  "threeStreak",
        "sevenStreak",        "nightOwl",
        "firstUserQuestion",  "twentyFiveUserQuestions",
        "fiftyUserQuestions", "oneHundredUserQuestions"};
};

}  // namespace trainer
