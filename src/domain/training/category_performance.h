#pragma once

// Computed statistics of one category, for the statistics pages; never stored or read back.

#include <cstddef>
#include <functional>
#include <string>

#include "domain/support/json_value.h"

namespace trainer {

struct CategoryPerformance {
    int categoryId = 0;
    int totalQuestions = 0;
    int correctCount = 0;     // status CORRECT
    int incorrectCount = 0;   // status WRONG
    int forgottenCount = 0;   // status FORGOTTEN
    int unansweredCount = 0;  // status NEW
    double avgDifficulty = 0.0;
    double avgResponseTime = 0.0;  // seconds
    double correctRate = 0.0;
    double wrongRate = 0.0;  // wrong and forgotten together
    double forgottenRate = 0.0;
    double newRate = 0.0;

    bool operator==(const CategoryPerformance&) const = default;
    std::string toString() const;
    Json toJson() const;
};

}  // namespace trainer

template <>
struct std::hash<trainer::CategoryPerformance> {
    std::size_t operator()(const trainer::CategoryPerformance& performance) const noexcept;
};
