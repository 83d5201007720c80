#pragma once

// The score parts of one completed run, with the awards earned in it.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "domain/support/json_value.h"
#include "domain/training/achievement.h"

namespace trainer {

struct QuizScore {
    int baseScore = 0;
    int streakBonus = 0;
    int timeBonus = 0;
    int difficultyBonus = 0;
    int completionBonus = 0;  // stored with the run, never part of the total
    std::vector<Achievement> achievements{};

    // The run's total wherever one is shown or ranked: base, streak, time and difficulty.
    int total() const { return baseScore + streakBonus + timeBonus + difficultyBonus; }

    // The five integers are required and take any number, cut toward zero; a missing or null
    // "achievements" reads as none. Throws JsonReadError.
    static QuizScore fromJson(const Json& json);

    bool operator==(const QuizScore&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::QuizScore> {
    std::size_t operator()(const trainer::QuizScore& score) const noexcept;
};
