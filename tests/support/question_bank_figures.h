#pragma once

// Figures of a quiz's question bank that show answer cues a test-wise learner could use, and the
// references and cells that do not read back as written. Shared by the check of the shipped bank
// and the tests of that check.

#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace trainer::testing {

// Options whose longest one has at least this many characters are worded, not bare values such
// as ports or addresses, so their lengths can give the key away.
inline constexpr std::size_t kWordedOptionLength = 15;

// The categories, explanations and questions files of a quiz, as texts.
struct BankTexts {
    std::string categories;
    std::string explanations;
    std::string questions;
};

struct BankFigures {
    std::size_t questions = 0;
    std::size_t categories = 0;
    // Ids of the single-choice items with worded options.
    std::vector<int> wordedSingleChoice;
    // Of those, the items whose key is longer than every other option.
    std::vector<int> keyLongest;
    // Items with worded options in which a key is at least twice as long as every other option.
    std::vector<int> keyTwiceAsLong;
    // Multiple-choice items by their number of keys.
    std::map<std::size_t, std::size_t> multipleChoiceByKeys;
    // One line per fault: a reference that does not resolve, a key count that does not fit the
    // type, a row that was not read, a cell that reads back changed.
    std::vector<std::string> faults;

    // Share of wordedSingleChoice whose key is the longest option, 0 to 1.
    double keyLongestShare() const;
};

// Reads the texts with the content readers and measures them.
BankFigures bankFigures(const BankTexts& texts);

// Every figure on its own line, with the ids behind it.
std::ostream& operator<<(std::ostream& out, const BankFigures& figures);

}  // namespace trainer::testing
