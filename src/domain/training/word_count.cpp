#include "domain/training/word_count.h"

#include <array>

namespace trainer {
namespace {

// Letters, digits and "_" of ASCII; looked up rather than compared, as every byte of every
// question goes through here.
constexpr std::array<bool, 256> kWordCharacter = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[c] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    return table;
}();

}  // namespace

int wordCount(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool word = kWordCharacter[static_cast<unsigned char>(c)];
        words += word && !inWord ? 1 : 0;
        inWord = word;
    }
    // Splitting an empty text still gives one piece.
    return words == 0 ? 1 : words;
}

}  // namespace trainer
