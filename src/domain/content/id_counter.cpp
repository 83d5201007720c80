/*
 * Finds the highest explanation and category ids a quiz uses, question references included, and
 * hands out ids above them and the shipped range, skipping reserved ones.
 */
#include "domain/content/id_counter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace trainer {
namespace {

// Ids below this one belong to the shipped content.
constexpr std::int64_t kFirstOwnId = 10000;

}  // namespace

int highestExplanationId(const Quiz& quiz) {
    return highestNamed(quiz.explanations, quiz.questions, &Question::explanationId);
}

int highestCategoryId(const Quiz& quiz) {
    return highestNamed(quiz.categories, quiz.questions, &Question::questionCategoryId);
}

// Summed in 64 bits, so highest INT_MAX gives INT_MAX + 1 and take throws instead of overflowing;
// highest 9000 starts at 10001, 12000 at 12001.
IdCounter::IdCounter(int highestInUse, std::set<int> reserved)
    : m_next(std::max<std::int64_t>(kFirstOwnId, highestInUse) + 1),
      m_reserved(std::move(reserved)) {}

int IdCounter::take() {
    while (m_next <= std::numeric_limits<int>::max() &&
           m_reserved.contains(static_cast<int>(m_next))) {
        ++m_next;
    }
    if (m_next > std::numeric_limits<int>::max()) {
        throw std::overflow_error("No free id is left");
    }
    return static_cast<int>(m_next++);
}

}  // namespace trainer
