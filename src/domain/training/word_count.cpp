#include "training/word_count.h"

namespace trainer {
namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

int wordCount(std::string_view text) {
    int words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool word = isWordCharacter(c);
        if (word && !inWord) {
            ++words;
        }
        inWord = word;
    }
    // Splitting an empty text still gives one piece.
    return words == 0 ? 1 : words;
}

}  // namespace trainer
