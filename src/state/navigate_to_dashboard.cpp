#include "state/navigate_to_dashboard.h"

#include "domain/content/quiz_keys.h"
#include "state/dashboard_feed_providers.h"
#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {

// Invalidates the four dashboard entries before navigating, keying quizProvider and the statistic
// manager by dashboardKey(quiz) and the two feeds by the quiz id. The location changes only while
// the calling screen is still shown.
void navigateToDashboard(StateContainer& container, ScreenNavigator& screen, const Quiz& quiz) {
    const QuizListItem key = dashboardKey(quiz);
    container.invalidate(quizProvider(key));
    container.invalidate(recentSessionsProvider(quiz.id));
    container.invalidate(leaderboardPreviewProvider(quiz.id));
    container.invalidate(quizStatisticManagerProvider(key));
    if (screen.isStillShown()) {
        screen.replaceLocation(kDashboardPath, quiz);
    }
}

}  // namespace trainer
