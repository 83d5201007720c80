#pragma once

// One period's score table of a quiz ("daily", "weekly", "monthly" or "allTime"), its entries
// sorted by total score, highest first, whenever it is stored.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/support/json_value.h"
#include "domain/training/leaderboard_entry.h"

namespace trainer {

// The four periods, in the order in which they are always handled.
inline constexpr std::array<std::string_view, 4> kLeaderboardPeriods{"daily", "weekly", "monthly",
                                                                     "allTime"};

struct Leaderboard {
    int quizId = 0;
    std::vector<LeaderboardEntry> entries{};
    std::string period = "daily";

    // "quizId" is required (any number, cut toward zero); a missing or null "entries" reads as
    // none and a missing or null "period" as "daily". Throws JsonReadError.
    static Leaderboard fromJson(const Json& json);

    bool operator==(const Leaderboard&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::Leaderboard> {
    std::size_t operator()(const trainer::Leaderboard& leaderboard) const noexcept;
};
