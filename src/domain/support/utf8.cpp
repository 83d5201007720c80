#include "domain/support/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace trainer::utf8 {
namespace {

// One step of decoding: the character and how many bytes it took. A malformed sequence gives
// no character and the length of its maximal valid-looking start, so that the repair matches
// the usual practice of one U+FFFD per such start.
struct Step {
    std::optional<char32_t> character;
    std::size_t length;
};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

Step decodeAt(std::string_view bytes, std::size_t position) {
    const auto lead = static_cast<unsigned char>(bytes[position]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The allowed range of the second byte rules out overlong forms, surrogates and values
    // above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {std::nullopt, 1};
    }
    for (std::size_t offset = 1; offset < length; ++offset) {
        if (position + offset >= bytes.size()) {
            return {std::nullopt, offset};
        }
        const auto byte = static_cast<unsigned char>(bytes[position + offset]);
        const bool allowed = offset == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
        if (!allowed) {
            return {std::nullopt, offset};
        }
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, length};
}

// UTF-16 code units of one decoding step.
std::size_t utf16Units(const Step& step) {
    return step.character && *step.character > 0xFFFF ? 2 : 1;
}

// The longest start of the text whose characters, weighed by `weight`, add up to at most limit.
template <typename Weight>
std::string_view cutToWeight(std::string_view text, std::size_t limit, Weight weight) {
    std::size_t position = 0;
    std::size_t total = 0;
    while (position < text.size()) {
        const Step step = decodeAt(text, position);
        total += weight(step);
        if (total > limit) {
            break;
        }
        position += step.length;
    }
    return text.substr(0, position);
}

// The end of the run of ASCII bytes from position on, found eight bytes at a time: most text is
// ASCII, and its bytes need no decoding.
std::size_t asciiRunEnd(std::string_view bytes, std::size_t position) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    for (std::uint64_t word = 0; position + sizeof word <= bytes.size(); position += sizeof word) {
        std::memcpy(&word, bytes.data() + position, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    while (position < bytes.size() && static_cast<unsigned char>(bytes[position]) < 0x80) {
        ++position;
    }
    return position;
}

// The end of the run of well-formed characters from position on: the input's size, or where
// the first malformed sequence starts.
std::size_t wellFormedRunEnd(std::string_view bytes, std::size_t position) {
    while ((position = asciiRunEnd(bytes, position)) < bytes.size()) {
        const Step step = decodeAt(bytes, position);
        if (!step.character) {
            break;
        }
        position += step.length;
    }
    return position;
}

// A character of the Basic Multilingual Plane as UTF-8.
void appendCharacter(std::string& text, char16_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// The characters of Windows-1252's bytes 0x80 to 0x9F; an undefined byte keeps its own code.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The bytes as UTF-8 text of one character each, the character that characterOf gives the code
// of a byte above 0x7F; runs of ASCII, most of such text, are copied as they are.
template <typename CharacterOf>
std::string eachByteAsCharacter(std::string_view bytes, CharacterOf characterOf) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        const std::size_t asciiEnd = asciiRunEnd(bytes, position);
        text.append(bytes.substr(position, asciiEnd - position));
        if (asciiEnd == bytes.size()) {
            break;
        }
        appendCharacter(text, characterOf(static_cast<unsigned char>(bytes[asciiEnd])));
        position = asciiEnd;
    }
    return text;
}

bool isWhiteSpace(const Step& step) {
    if (!step.character) {
        return false;
    }
    const char32_t c = *step.character;
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

bool isValid(std::string_view bytes) {
    return wellFormedRunEnd(bytes, 0) == bytes.size();
}

std::size_t wholeSequencesEnd(std::string_view bytes) {
    // A sequence takes at most four bytes, so only its lead among the last three can be cut off.
    const std::size_t earliest = bytes.size() > 3 ? bytes.size() - 3 : 0;
    for (std::size_t position = bytes.size(); position > earliest;) {
        --position;
        if (!isContinuation(static_cast<unsigned char>(bytes[position]))) {
            const Step step = decodeAt(bytes, position);
            const bool cut = !step.character && position + step.length == bytes.size();
            return cut ? position : bytes.size();
        }
    }
    return bytes.size();
}

std::string sanitize(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t position = 0; position < bytes.size();) {
        const std::size_t malformed = wellFormedRunEnd(bytes, position);
        text.append(bytes.substr(position, malformed - position));
        if (malformed == bytes.size()) {
            break;
        }
        text.append(kReplacement);
        position = malformed + decodeAt(bytes, malformed).length;
    }
    return text;
}

std::string sanitizeOwned(std::string bytes) {
    return isValid(bytes) ? std::move(bytes) : sanitize(std::string_view(bytes));
}

std::string latin1ToUtf8(std::string_view bytes) {
    return eachByteAsCharacter(bytes, [](unsigned char code) { return char16_t{code}; });
}

std::string windows1252ToUtf8(std::string_view bytes) {
    return eachByteAsCharacter(bytes, [](unsigned char code) {
        return code >= 0x80 && code <= 0x9F ? kWindows1252High[code - 0x80] : char16_t{code};
    });
}

std::optional<std::string> utf8ToLatin1(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const Step step = decodeAt(text, position);
        if (!step.character || *step.character > 0xFF) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*step.character);
        position += step.length;
    }
    return bytes;
}

std::string_view cutToCharacters(std::string_view text, std::size_t maxCharacters) {
    return cutToWeight(text, maxCharacters, [](const Step&) { return std::size_t{1}; });
}

std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
    return cutToWeight(text, maxBytes, [](const Step& step) { return step.length; });
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t position = 0; position < text.size();) {
        const Step step = decodeAt(text, position);
        units += utf16Units(step);
        position += step.length;
    }
    return units;
}

std::string_view cutToUtf16Units(std::string_view text, std::size_t maxUnits) {
    return cutToWeight(text, maxUnits, utf16Units);
}

std::string_view trimWhiteSpace(std::string_view text) {
    std::size_t first = text.size();
    std::size_t end = 0;
    for (std::size_t position = 0; position < text.size();) {
        const Step step = decodeAt(text, position);
        if (!isWhiteSpace(step)) {
            first = std::min(first, position);
            end = position + step.length;
        }
        position += step.length;
    }
    return first < end ? text.substr(first, end - first) : std::string_view();
}

}  // namespace trainer::utf8
