#pragma once

// What the achievement views show of a quiz: its unlocked achievements and their points, read
// together from the quiz's achievements file.

#include <vector>

#include "domain/achievements/achievement_type.h"

namespace trainer {

class WallClock;

struct AchievementSummary {
    std::vector<AchievementType> unlocked;
    int totalPoints = 0;

    bool isUnlocked(AchievementType type) const;
};

AchievementSummary readAchievementSummary(int quizId, const WallClock& clock);

}  // namespace trainer
