#pragma once

// The routes of the quiz pages: statistics, training history, leaderboard, settings and training
// settings.

namespace trainer {

struct ScreenContext;

void addQuizPagesRoutes(ScreenContext& context);

}  // namespace trainer
