// Strict Base64: decoding accepts exactly the texts that encoding produces.

#include <string>

#include "domain/support/base64.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {

void checkBase64(std::string_view input) {
    const std::string encoded = base64Encode(input);
    // Padding included: 4 bytes give (4 + 2) / 3 × 4 = 8 characters.
    require(encoded.size() == (input.size() + 2) / 3 * 4, "four characters per three bytes");
    require(base64Decode(encoded) == input, "decoding gives back the encoded bytes");

    std::string decoded;
    try {
        // The raw input is also tried as Base64. A rejection ends the check, and an accepted text
        // must encode back to itself.
        decoded = base64Decode(input);
    } catch (const Base64Error&) {
        return;
    }
    require(base64Encode(decoded) == input, "only an encoder's text decodes", input);
}

}  // namespace trainer::fuzz
