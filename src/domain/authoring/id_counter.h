#pragma once

// Hands out the ids of the records that one import creates: from the larger of 10000 and the
// highest id in use, plus 1, upwards, passing over ids that the file names for its own rows.

#include <cstdint>
#include <set>
#include <vector>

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
template <typename Record>
int highestId(const std::vector<Record>& records) {
    int highest = 0;
    for (const Record& record : records) {
        highest = record.id > highest ? record.id : highest;
    }
    return highest;
}

}  // namespace trainer
