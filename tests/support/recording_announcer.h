#pragma once

// Keeps the achievements announced to it, in order, for tests that check what was unlocked.

#include <vector>

#include "domain/achievements/achievement_announcer.h"
#include "domain/achievements/achievement_data.h"

namespace trainer::testing {

class RecordingAnnouncer : public AchievementAnnouncer {
public:
    void announceUnlock(const AchievementData& achievement) override {
        announced.push_back(achievement.type);
    }
    std::vector<AchievementType> announced;
};

}  // namespace trainer::testing
