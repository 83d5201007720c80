#pragma once

// The pieces of a MIME mail that must be encoded: header values (RFC 2047 encoded words for
// anything but short printable ASCII, never a CR or LF) and a base64 body with CR LF line ends.

#include <string>
#include <string_view>

namespace trainer::mime {

// The text without any CR or LF, so a value can never start a header of its own.
std::string removeLineBreaks(std::string_view text);

// Every line end (CR LF, LF or a lone CR) as CR LF.
std::string withCrLf(std::string_view text);

// A header value as it goes on the wire: the text itself when it is short printable ASCII,
// else UTF-8 encoded words of whole characters, folded so no line exceeds 76 characters.
std::string headerValue(std::string_view text);

// A display name for an address header: bare, quoted when it holds specials, or encoded words.
std::string displayName(std::string_view text);

// Base64 of the bytes in lines of 76 characters, each ended by CR LF.
std::string base64Body(std::string_view bytes);

}  // namespace trainer::mime
