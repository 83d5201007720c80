#pragma once

// Text helpers for data files whose keywords are ASCII (CSV headers, stored names, "true"):
// trimming blanks and changing the case of ASCII letters, other bytes kept as they are.

#include <string>
#include <string_view>

namespace trainer {

// Without leading and trailing blanks, tabs, CR, LF, vertical tabs and form feeds.
std::string_view trimmed(std::string_view text);

std::string toUpperAscii(std::string_view text);
std::string toLowerAscii(std::string_view text);

}  // namespace trainer
