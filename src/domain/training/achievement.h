#pragma once

// An award earned within one run (a streak, speed), carried in the run's score. Unrelated to the
// long-term achievements of a quiz.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"
#include "domain/support/stored_enum.h"

namespace trainer {

enum class AchievementKind { STREAK, SPEED, ACCURACY, COMPLETION, MASTERY, DEDICATION };

template <>
struct EnumNames<AchievementKind> {
    static constexpr std::string_view typeName = "AchievementKind";
    static constexpr std::array<std::string_view, 6> names{"STREAK",     "SPEED",   "ACCURACY",
                                                           "COMPLETION", "MASTERY", "DEDICATION"};
};

struct Achievement {
    std::string id{};
    std::string title{};
    std::string description{};
    AchievementKind type = AchievementKind::STREAK;
    bool isUnlocked = false;
    std::optional<LocalDateTime> unlockedAt{};

    // "id", "title", "description" and "type" are required; throws JsonReadError.
    static Achievement fromJson(const Json& json);

    bool operator==(const Achievement&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::Achievement> {
    std::size_t operator()(const trainer::Achievement& achievement) const noexcept;
};
