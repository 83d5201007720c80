#pragma once

// The routes of a run: the start screen, the quiz screen, the explanation page, the detail of
// an answer and the results of a run.

namespace trainer {

struct ScreenContext;

void addRunRoutes(ScreenContext& context);

}  // namespace trainer
