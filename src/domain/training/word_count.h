#pragma once

// The word count behind the length factors, the response-time estimate and the overall word
// figures: runs of ASCII letters, digits and "_" are words; everything else separates them.

#include <string_view>

namespace trainer {

// The number of words; a text without any word character counts as one word. Letters outside
// ASCII separate words ("Prüfung" counts 2).
int wordCount(std::string_view text);

}  // namespace trainer
