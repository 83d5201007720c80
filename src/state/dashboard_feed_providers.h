#pragma once

// The dashboard's read-only feeds of one quiz id: `recentSessionsProvider`, the three newest
// sessions, newest first; `leaderboardPreviewProvider`, the first three all-time leaderboard
// entries, read from the configuration's results folder. They never fail (a broken file gives an
// empty list) and are released when unobserved.

#include <vector>

#include "domain/training/leaderboard_entry.h"
#include "domain/training/quiz_result.h"
#include "state/provider.h"

namespace trainer {

extern const Provider<std::vector<QuizResult>, int> recentSessionsProvider;
extern const Provider<std::vector<LeaderboardEntry>, int> leaderboardPreviewProvider;

}  // namespace trainer
