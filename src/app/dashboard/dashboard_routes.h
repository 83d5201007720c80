#pragma once

// The home screens' entries of the route table: the welcome page "/", "/start", the dashboard
// "/quiz-dashboard" and the achievements page "/achievements".

namespace trainer {

struct ScreenContext;

void addDashboardRoutes(ScreenContext& context);

}  // namespace trainer
