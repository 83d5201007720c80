#pragma once

// Where a newly unlocked achievement is shown. The screen that starts an unlock implements it and
// shows the message only while it is still on screen; the domain knows no screens.

#include "domain/achievements/achievement_data.h"

namespace trainer {

class AchievementAnnouncer {
public:
    virtual ~AchievementAnnouncer() = default;
    // Called once, right after the achievement of the row was unlocked and stored.
    virtual void announceUnlock(const AchievementData& achievement) = 0;
};

}  // namespace trainer
