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
    // Ids of the multiple-choice items with worded options and at least one distractor.
    std::vector<int> wordedMultipleChoice;
    // Of those, the items whose longest options are all keys.
    std::vector<int> multipleKeyLongest;
    // Of those, the items whose every key is longer than every distractor.
    std::vector<int> keysLongerThanDistractors;
    // How many of wordedMultipleChoice would have a key as the longest option if lengths were
    // random: the sum of each item's keys over its options.
    double multipleKeyLongestByChance = 0.0;
    // One line per fault: a reference that does not resolve, a key count that does not fit the
    // type, a row that was not read, a cell that reads back changed.
    std::vector<std::string> faults;

    // Share of wordedSingleChoice whose key is the longest option, 0 to 1.
    double keyLongestShare() const;
    // Share of wordedMultipleChoice whose longest option is a key, and the share chance gives.
    double multipleKeyLongestShare() const;
    double multipleKeyLongestChance() const;
};

// Reads the texts with the content readers and measures them.
BankFigures bankFigures(const BankTexts& texts);

// Every figure on its own line, with the ids behind it.
std::ostream& operator<<(std::ostream& out, const BankFigures& figures);

}  // namespace trainer::testing
