#pragma once

// The way back to a quiz's dashboard with fresh data, taken after a run and after the resets of
// the record pages: the entries that the dashboard's own refresh drops are dropped, then the
// calling screen, if it is still shown, replaces the location with the dashboard.

#include <string_view>

#include "domain/content/quiz.h"

namespace trainer {

class StateContainer;

inline constexpr std::string_view kDashboardPath = "/quiz-dashboard";

// What the return needs of the calling screen; the app implements it over its router.
class ScreenNavigator {
public:
    virtual ~ScreenNavigator() = default;
    virtual bool isStillShown() const = 0;
    // Replaces the current location with the path, handing the quiz over as its argument; an
    // earlier page at the path goes too, with the pages above it.
    virtual void replaceLocation(std::string_view path, const Quiz& quiz) = 0;
};

// Drops, under the dashboard's key of the quiz (dashboardKey), its quizProvider and
// quizStatisticManagerProvider entries, and under its id its recentSessionsProvider and
// leaderboardPreviewProvider entries; then replaces the location with kDashboardPath and the quiz
// when the screen is still shown.
void navigateToDashboard(StateContainer& container, ScreenNavigator& screen, const Quiz& quiz);

}  // namespace trainer
