#pragma once

// UTF-8 text helpers: validation, repair of malformed sequences, Latin-1 and Windows-1252
// conversion (one character per byte), lengths in UTF-16 code units, cutting a text on character
// boundaries and trimming white space.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trainer::utf8 {

// The replacement character U+FFFD as UTF-8.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool isValid(std::string_view bytes);

// The bytes with each malformed sequence (its longest valid-looking start, at least one byte)
// replaced by U+FFFD; well-formed text comes back unchanged.
std::string sanitize(std::string_view bytes);
// As sanitize, for bytes the caller gives away: well-formed text comes back as it is, no copy.
std::string sanitizeOwned(std::string bytes);

// The length of the bytes without a trailing sequence that more bytes could still make whole:
// where text that comes in parts may be cut so that no sequence is split.
std::size_t wholeSequencesEnd(std::string_view bytes);

// Each byte becomes the character with that code (ISO 8859-1), as UTF-8.
std::string latin1ToUtf8(std::string_view bytes);

// Each byte becomes its character of Windows-1252, as UTF-8: the ISO 8859-1 character but for
// 0x80 to 0x9F, which hold the euro sign, typographic quotes, dashes and the like; the five bytes
// there that Windows-1252 leaves undefined keep their ISO 8859-1 meaning.
std::string windows1252ToUtf8(std::string_view bytes);

// Each character becomes one byte with its code; none when a character lies above U+00FF
// (a malformed sequence counts as U+FFFD, so it gives none too).
std::optional<std::string> utf8ToLatin1(std::string_view text);

// The first maxCharacters characters of the text, never cut inside a sequence. A malformed
// sequence counts as one character and is kept as it is.
std::string_view cutToCharacters(std::string_view text, std::size_t maxCharacters);

// The longest start of the text that takes at most maxBytes bytes, never cut inside a sequence.
// A malformed sequence counts as one character and is kept as it is.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

// The number of UTF-16 code units the text takes: two for a character above U+FFFF, one for any
// other character (a malformed sequence counts as one U+FFFD).
std::size_t utf16Length(std::string_view text);

// The longest start of the text that takes at most maxUnits UTF-16 code units, never cut inside
// a character: a character of two units that does not fit whole is left out.
std::string_view cutToUtf16Units(std::string_view text, std::size_t maxUnits);

// The text without leading and trailing characters of the Unicode White_Space property: tabs,
// line breaks, spaces, no-break spaces, the typographic spaces U+2000 to U+200A and the like. A
// malformed sequence is not white space.
std::string_view trimWhiteSpace(std::string_view text);

}  // namespace trainer::utf8
