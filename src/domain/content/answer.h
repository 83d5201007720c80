#pragma once

// One answer option of a question.

#include <cstddef>
#include <functional>
#include <string>

#include "domain/support/json_value.h"

namespace trainer {

struct Answer {
    int id = 0;  // the number of the answer column it came from, so ids can have gaps
    bool isCorrect = false;
    std::string text{};
    int score = 0;

    bool operator==(const Answer&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::Answer> {
    std::size_t operator()(const trainer::Answer& answer) const noexcept;
};
