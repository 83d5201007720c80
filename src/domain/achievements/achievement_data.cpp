/*
 * Holds the achievement table and finds a row by its type with a linear search.
 */
#include "domain/achievements/achievement_data.h"

#include <algorithm>

namespace trainer {

using enum AchievementType;

// The type is the only key: icons repeat (trending_up twice, question_answer four times), and the
// progress keys follow their own pattern rather than the type's name. Points grow along each
// series, for example progress 50, 100, 150 and 300, and user questions 10, 25, 50 and 100. All
// rows together give 1685 points, the most getTotalPoints can return.
const std::array<AchievementData, 21> achievementsList{{
    {firstQuizStarted, "achievements.firstQuizStarted.title",
     "achievements.firstQuizStarted.description", "play_circle", 5},
    {firstQuizCompleted, "achievements.firstQuizCompleted.title",
     "achievements.firstQuizCompleted.description", "check_circle", 20},
    {firstPerfectScore, "achievements.firstPerfectScore.title",
     "achievements.firstPerfectScore.description", "stars", 50},
    {tenQuizzesCompleted, "achievements.tenQuizzesCompleted.title",
     "achievements.tenQuizzesCompleted.description", "trending_up", 30},
    {highScoreBeat, "achievements.highScoreBeat.title", "achievements.highScoreBeat.description",
     "emoji_events", 25},
    {speedDemon, "achievements.speedDemon.title", "achievements.speedDemon.description", "speed",
     45},
    {progress25, "achievements.progress.25.title", "achievements.progress.25.description",
     "trending_up", 50},
    {progress50, "achievements.progress.50.title", "achievements.progress.50.description",
     "donut_large", 100},
    {progress75, "achievements.progress.75.title", "achievements.progress.75.description",
     "analytics", 150},
    {progress100, "achievements.progress.100.title", "achievements.progress.100.description",
     "workspace_premium", 300},
    {threeStreak, "achievements.threeStreak.title", "achievements.threeStreak.description",
     "looks_3", 30},
    {sevenStreak, "achievements.sevenStreak.title", "achievements.sevenStreak.description",
     "calendar_view_week", 70},
    {mastery25, "achievements.mastery25.title", "achievements.mastery25.description", "lightbulb",
     50},
    {mastery50, "achievements.mastery50.title", "achievements.mastery50.description",
     "library_books", 100},
    {mastery75, "achievements.mastery75.title", "achievements.mastery75.description", "school",
     150},
    {everythingCorrect, "achievements.everythingCorrect.title",
     "achievements.everythingCorrect.description", "done_all", 300},
    {nightOwl, "achievements.nightOwl.title", "achievements.nightOwl.description", "bedtime", 25},
    {firstUserQuestion, "achievements.firstUserQuestion.title",
     "achievements.firstUserQuestion.description", "question_answer", 10},
    {twentyFiveUserQuestions, "achievements.twentyFiveUserQuestions.title",
     "achievements.twentyFiveUserQuestions.description", "question_answer", 25},
    {fiftyUserQuestions, "achievements.fiftyUserQuestions.title",
     "achievements.fiftyUserQuestions.description", "question_answer", 50},
    {oneHundredUserQuestions, "achievements.oneHundredUserQuestions.title",
     "achievements.oneHundredUserQuestions.description", "question_answer", 100},
}};

const AchievementData* findAchievementData(AchievementType type) {
    // Returns the first row with this type; the table is a global constant, so the pointer stays
    // valid for the whole program.
    const auto row = std::ranges::find(achievementsList, type, &AchievementData::type);
    return row == achievementsList.end() ? nullptr : &*row;
}

}  // namespace trainer
