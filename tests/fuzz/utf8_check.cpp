// The UTF-8 helpers against the promises of their header, with a decoder of its own that judges
// a sequence by the value it spells (overlong forms, surrogates and values past U+10FFFF are
// malformed), not by byte ranges as the helpers do.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "domain/support/utf8.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

struct Character {
    char32_t value;
    std::size_t length;  // bytes
};

// Every character of well-formed UTF-8; none for anything else.
std::optional<std::vector<Character>> decodeStrict(std::string_view bytes) {
    std::vector<Character> characters;
    for (std::size_t position = 0; position < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[position]);
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        if (length == 0 || position + length > bytes.size()) {
            return std::nullopt;
        }
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[position + i]);
            if (byte >> 6 != 0x2) {
                return std::nullopt;
            }
            value = value << 6 | (byte & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
            return std::nullopt;
        }
        characters.push_back({value, length});
        position += length;
    }
    return characters;
}

// The Unicode White_Space property.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::size_t unitsOf(const Character& character) {
    return character.value > 0xFFFF ? 2 : 1;
}

// A cut of well-formed text: it ends on a character boundary, its weight is within the limit,
// and the next character would pass it.
template <typename Weight>
void requireLongestCut(std::string_view text, std::string_view cut, std::size_t limit,
                       Weight weight, std::string_view what) {
    const auto characters = *decodeStrict(text);
    std::size_t bytes = 0;
    std::size_t total = 0;
    auto next = characters.begin();
    while (next != characters.end() && total + weight(*next) <= limit) {
        total += weight(*next);
        bytes += next->length;
        ++next;
    }
    require(cut == text.substr(0, bytes), std::string(what) + " keeps the longest start that fits");
}

// A cut of any bytes: a start of the text that splits no sequence, well-formed or not.
void requireWholeSequences(std::string_view text, std::string_view cut, std::string_view what) {
    require(text.starts_with(cut), std::string(what) + " gives a start of the text");
    require(utf8::sanitize(cut) + utf8::sanitize(text.substr(cut.size())) == utf8::sanitize(text),
            std::string(what) + " cuts between sequences");
}

void checkCuts(std::string_view bytes, std::size_t limit) {
    const std::string text = utf8::sanitize(bytes);
    const auto one = [](const Character&) { return std::size_t{1}; };
    const auto length = [](const Character& c) { return c.length; };
    requireLongestCut(text, utf8::cutToCharacters(text, limit), limit, one, "cutToCharacters");
    requireLongestCut(text, utf8::cutToBytes(text, limit), limit, length, "cutToBytes");
    requireLongestCut(text, utf8::cutToUtf16Units(text, limit), limit, unitsOf, "cutToUtf16Units");
    requireWholeSequences(bytes, utf8::cutToCharacters(bytes, limit), "cutToCharacters");
    requireWholeSequences(bytes, utf8::cutToBytes(bytes, limit), "cutToBytes");
    requireWholeSequences(bytes, utf8::cutToUtf16Units(bytes, limit), "cutToUtf16Units");
    require(utf8::cutToBytes(bytes, limit).size() <= limit, "cutToBytes stays within the bytes");
}

void checkTrim(std::string_view bytes) {
    const std::string text = utf8::sanitize(bytes);
    const auto characters = *decodeStrict(text);
    std::size_t first = 0;
    auto from = characters.begin();
    for (; from != characters.end() && isWhiteSpace(from->value); ++from) {
        first += from->length;
    }
    std::size_t last = text.size();
    for (auto to = characters.rbegin(); to.base() != from && isWhiteSpace(to->value); ++to) {
        last -= to->length;
    }
    require(utf8::trimWhiteSpace(text) == std::string_view(text).substr(first, last - first),
            "trimWhiteSpace removes exactly the white space at both ends");
    // A malformed sequence is not white space, so trimming the bytes keeps it.
    const std::string_view trimmedBytes = utf8::trimWhiteSpace(bytes);
    require(utf8::sanitize(trimmedBytes) == utf8::trimWhiteSpace(text),
            "trimWhiteSpace of bytes trims as their repaired text does");
}

// Windows-1252 gives one character per byte: that of ISO 8859-1 but for 0x80 to 0x9F, where
// only the five bytes that it leaves undefined keep their C1 control character.
void requireWindows1252(std::string_view bytes) {
    const auto characters = decodeStrict(utf8::windows1252ToUtf8(bytes));
    require(characters && characters->size() == bytes.size(),
            "windows1252ToUtf8 gives one character per byte");
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        const char32_t character = (*characters)[index].value;
        if (byte < 0x80 || byte > 0x9F) {
            require(character == byte, "windows1252ToUtf8 keeps ISO 8859-1 outside 0x80 to 0x9F");
        } else {
            const bool undefined =
                byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
            require((character == byte) == undefined && (undefined || character > 0xFF),
                    "windows1252ToUtf8 gives 0x80 to 0x9F their characters");
        }
    }
}

}  // namespace

void checkUtf8(std::string_view bytes) {
    const auto characters = decodeStrict(bytes);
    require(utf8::isValid(bytes) == characters.has_value(), "isValid", bytes);

    const std::string repaired = utf8::sanitize(bytes);
    require(utf8::isValid(repaired), "sanitize gives UTF-8");
    require(characters ? repaired == bytes : repaired.find(utf8::kReplacement) != std::string::npos,
            "sanitize keeps well-formed text and marks the rest");

    const std::string latin1 = utf8::latin1ToUtf8(bytes);
    require(decodeStrict(latin1) && decodeStrict(latin1)->size() == bytes.size(),
            "latin1ToUtf8 gives one character per byte");
    require(utf8::utf8ToLatin1(latin1) == std::string(bytes), "utf8ToLatin1 undoes latin1ToUtf8");
    const auto back = utf8::utf8ToLatin1(bytes);
    const bool allLatin1 =
        characters && std::ranges::all_of(*characters, [](auto c) { return c.value <= 0xFF; });
    require(back.has_value() == allLatin1, "utf8ToLatin1 fails exactly above U+00FF");
    require(!back || utf8::latin1ToUtf8(*back) == bytes, "utf8ToLatin1 keeps each character");

    requireWindows1252(bytes);

    std::size_t units = 0;
    const auto repairedCharacters = decodeStrict(repaired);
    for (const Character& c : *repairedCharacters) {
        units += unitsOf(c);
    }
    require(utf8::utf16Length(bytes) == units, "utf16Length counts a malformed sequence as one");

    // A cut before the first character, one within a sequence's bytes, and one in the middle.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{3}, bytes.size() / 2}) {
        checkCuts(bytes, limit);
    }
    checkTrim(bytes);
}

}  // namespace trainer::fuzz
