#pragma once

// One scored run in a period's score table of a quiz.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"
#include "domain/training/achievement.h"

namespace trainer {

struct LeaderboardEntry {
    std::string userName{};  // every entry this system writes has "Player 1"
    int quizId = 0;
    int totalScore = 0;  // base, streak, time and difficulty; never the completion bonus
    int baseScore = 0;
    int streakBonus = 0;
    int timeBonus = 0;
    int difficultyBonus = 0;
    int gamesPlayed = 1;                      // one entry is one run
    int highestStreak = 0;                    // longest run of consecutive correct answers
    std::vector<Achievement> achievements{};  // the run's in-session awards
    LocalDateTime lastPlayed{};               // start of the run

    // Every key is required; integers take any number, cut toward zero. Throws JsonReadError.
    static LeaderboardEntry fromJson(const Json& json);

    bool operator==(const LeaderboardEntry&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::LeaderboardEntry> {
    std::size_t operator()(const trainer::LeaderboardEntry& entry) const noexcept;
};
