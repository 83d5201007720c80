#pragma once

// Hands out the ids of the records that one import or edit creates: from the larger of 10000 and
// the highest id in use, plus 1, upwards, passing over ids that the file names for its own rows.

#include <cstdint>
#include <ranges>
#include <set>

#include "domain/content/quiz.h"

namespace trainer {

class IdCounter {
public:
    explicit IdCounter(int highestInUse, std::set<int> reserved = {});

    // The next id, used up from then on. Throws std::overflow_error when no id is left.
    int take();

private:
    std::int64_t m_next;
    std::set<int> m_reserved;
};

// The highest id of the records, or 0 for none.
template <std::ranges::input_range Records>
int highestId(const Records& records) {
    int highest = 0;
    for (const auto& record : records) {
        highest = record.id > highest ? record.id : highest;
    }
    return highest;
}

// The highest id of the records and of the questions' references to them (`reference`, such as
// &Question::explanationId): a question may name one that no file holds, as a save of an older
// version stopped part-way. A new record goes above it, so no question is given another's.
template <std::ranges::input_range Records, std::ranges::input_range Questions>
int highestNamed(const Records& records, const Questions& questions, int Question::*reference) {
    int highest = highestId(records);
    for (const Question& question : questions) {
        highest = question.*reference > highest ? question.*reference : highest;
    }
    return highest;
}

// highestNamed of the quiz's explanations.
int highestExplanationId(const Quiz& quiz);
// highestNamed of the quiz's categories.
int highestCategoryId(const Quiz& quiz);

}  // namespace trainer
