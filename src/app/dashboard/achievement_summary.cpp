/*
 * Reads a quiz's unlocked achievements and total points through one AchievementManager over the
 * configured results path. isUnlocked answers with a linear search of that list.
 */
#include "app/dashboard/achievement_summary.h"

#include <algorithm>

#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"

namespace trainer {

bool AchievementSummary::isUnlocked(AchievementType type) const {
    return std::find(unlocked.begin(), unlocked.end(), type) != unlocked.end();
}

AchievementSummary readAchievementSummary(int quizId, const WallClock& clock) {
    const AchievementManager manager(quizId, AppConfig::instance().resultsPath(), clock);
    return {manager.getUnlockedAchievements(), manager.getTotalPoints()};
}

}  // namespace trainer
