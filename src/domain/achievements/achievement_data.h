#pragma once

// The built-in table of the long-term achievements: translation keys, icon and points of each,
// in the order the achievements page shows them.

#include <array>
#include <string_view>

#include "domain/achievements/achievement_type.h"

namespace trainer {

struct AchievementData {
    AchievementType type;
    std::string_view titleKey;
    std::string_view descriptionKey;
    std::string_view icon;  // the glyph's name in the Material Design icon set
    int points;
};

// 21 rows; `threePerfectScores` has none.
extern const std::array<AchievementData, 21> achievementsList;

// The row of the achievement; none when the table has no row for it.
const AchievementData* findAchievementData(AchievementType type);

}  // namespace trainer
