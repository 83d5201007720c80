#pragma once

// The answers that a CORRECTANSWERS cell marks correct: answer numbers (the n of the ANSWERn
// columns) and ranges such as 3-4, both ends included. A range is kept as written and checked by
// membership, never expanded, so 1-2000000000 costs no more than 1-2.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trainer {

class CorrectAnswers {
public:
    // The cell, trimmed, split at commas; each piece trimmed is a whole number or a range of two
    // whole numbers joined by "-" whose end is not below its start. A piece that is neither adds
    // nothing and is logged (rowText gives the row's name, asked for only then); a range with a
    // part that is not a whole number is logged and leaves no answer correct at all.
    static CorrectAnswers parse(std::string_view cell, const std::function<std::string()>& rowText);

    bool contains(std::int64_t answerNumber) const;

private:
    std::vector<std::pair<std::int64_t, std::int64_t>> m_ranges;  // a single n is n-n
};

}  // namespace trainer
