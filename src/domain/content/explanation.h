#pragma once

// One explanation text of a quiz, referenced by its questions.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "domain/support/json_value.h"

namespace trainer {

struct Explanation {
    int id = 0;  // the user's own from 10000 up
    std::string name{};
    std::string text{};  // HTML or plain text
    std::string ref{};   // the source; empty when none
    std::optional<std::string> imagename{};
    bool inGlossar = false;

    bool isUserCreated() const;

    bool operator==(const Explanation&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::Explanation> {
    std::size_t operator()(const trainer::Explanation& explanation) const noexcept;
};
