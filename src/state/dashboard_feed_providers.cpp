/*
 * Defines the two dashboard feeds as families keyed by quiz id. Each build reads the results path
 * from the AppConfig instance at that moment, so an invalidated entry reads again from the current
 * folder.
 */
#include "state/dashboard_feed_providers.h"

#include "domain/config/app_config.h"
#include "domain/training/dashboard_feeds.h"
#include "state/state_container.h"

namespace trainer {

const Provider<std::vector<QuizResult>, int> recentSessionsProvider{
    "recentSessionsProvider", [](Ref&, const int& quizId) {
        return recentSessions(AppConfig::instance().resultsPath(), quizId);
    }};

const Provider<std::vector<LeaderboardEntry>, int> leaderboardPreviewProvider{
    "leaderboardPreviewProvider", [](Ref&, const int& quizId) {
        return leaderboardPreview(AppConfig::instance().resultsPath(), quizId);
    }};

}  // namespace trainer
