#pragma once

// The shares of the four answer statuses over all statistics of a quiz; the shares add up to 1
// when there is at least one statistic.

#include <cstddef>
#include <functional>
#include <string>

namespace trainer {

struct StatusDistribution {
    double correct = 0.0;
    double wrong = 0.0;  // status WRONG alone
    double forgotten = 0.0;
    double new_ = 0.0;

    bool operator==(const StatusDistribution&) const = default;
    std::string toString() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::StatusDistribution> {
    std::size_t operator()(const trainer::StatusDistribution& distribution) const noexcept;
};
