/*
 * Computes a learned difficulty from an answer history, weighting the newest five answers most.
 */
#include "domain/training/learned_difficulty.h"

#include <array>
#include <cstddef>

namespace trainer {

double calculatePerformanceDifficulty(std::string_view history) {
    if (history.empty()) {
        return 1.0;
    }
    constexpr std::array<double, 5> kWeights{1.5, 1.3, 1.1, 0.9, 0.7};
    double all = 0.0;
    double correct = 0.0;
    for (std::size_t i = 0; i < kWeights.size() && i < history.size(); ++i) {
        all += kWeights[i];
        // i = 0 is the newest letter. For "WCC": all = 1.5+1.3+1.1 = 3.9, correct = 2.8, result
        // about 1.28. Any letter other than 'C' counts as not correct.
        if (history[history.size() - 1 - i] == 'C') {
            correct += kWeights[i];
        }
    }
    return 2.0 - correct / all;
}

}  // namespace trainer
