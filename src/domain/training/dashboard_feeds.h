#pragma once

// What the dashboard shows of a quiz's records, read straight from the stored files: the newest
// sessions and the top of the all-time leaderboard. Never fails: a missing, empty or broken file
// gives an empty list and a log line.

#include <filesystem>
#include <vector>

#include "domain/training/leaderboard_entry.h"
#include "domain/training/quiz_result.h"

namespace trainer {

inline constexpr std::size_t kDashboardFeedLength = 3;

// The three newest sessions of the quiz, newest first. resultsFolder: AppConfig::resultsPath().
std::vector<QuizResult> recentSessions(const std::filesystem::path& resultsFolder, int quizId);

// The first three entries of the quiz's all-time leaderboard, in stored order (highest first).
std::vector<LeaderboardEntry> leaderboardPreview(const std::filesystem::path& resultsFolder,
                                                 int quizId);

}  // namespace trainer
