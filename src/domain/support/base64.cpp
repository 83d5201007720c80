#include "domain/support/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <openssl/evp.h>

namespace trainer {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t index = 0; index < kAlphabet.size(); ++index) {
        table[static_cast<unsigned char>(kAlphabet[index])] = static_cast<int>(index);
    }
    return table;
}

constexpr std::array<int, 256> kDecodeTable = makeDecodeTable();

std::size_t paddingLength(std::string_view text) {
    if (text.ends_with("==")) {
        return 2;
    }
    return text.ends_with('=') ? 1 : 0;
}

std::uint32_t sextet(char character, std::size_t position) {
    const int value = kDecodeTable[static_cast<unsigned char>(character)];
    if (value == kNotInAlphabet) {
        throw Base64Error(character == '='
                              ? "Base64 padding before the end at position " +
                                    std::to_string(position)
                              : "invalid Base64 character at position " + std::to_string(position));
    }
    return static_cast<std::uint32_t>(value);
}

// Where the last group's padding may stand.
enum class Padding { NotAllowed, AtTheEnd };

// OpenSSL's decoder, several times faster than a loop of ours, is lax: it skips white space at
// both ends, reads "=" anywhere as a zero sextet and counts the padding as bytes. So the length,
// both ends and the place of "=" are checked before it runs, and the padding bits after. Appends
// the bytes to `bytes`.
bool decodeStrictly(std::string_view text, Padding padding, std::string& bytes) {
    if (text.size() % 4 != 0) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    const std::size_t padded = padding == Padding::AtTheEnd ? paddingLength(text) : 0;
    const std::string_view data = text.substr(0, text.size() - padded);
    if (data.find('=') != std::string_view::npos ||
        kDecodeTable[static_cast<unsigned char>(data.front())] == kNotInAlphabet ||
        kDecodeTable[static_cast<unsigned char>(data.back())] == kNotInAlphabet) {
        return false;
    }
    const std::size_t start = bytes.size();
    bytes.resize(start + text.size() / 4 * 3);
    // EVP_DecodeBlock counts in int: a longer text is decoded in parts of whole groups.
    constexpr std::size_t kPart = std::size_t{1} << 30;
    for (std::size_t done = 0; done < text.size(); done += kPart) {
        const std::size_t length = std::min(kPart, text.size() - done);
        const int decoded = EVP_DecodeBlock(
            reinterpret_cast<unsigned char*>(bytes.data() + start + done / 4 * 3),
            reinterpret_cast<const unsigned char*>(text.data() + done), static_cast<int>(length));
        if (decoded != static_cast<int>(length / 4 * 3)) {
            return false;
        }
    }
    if (std::any_of(bytes.end() - static_cast<std::ptrdiff_t>(padded), bytes.end(),
                    [](char byte) { return byte != 0; })) {
        return false;
    }
    bytes.resize(bytes.size() - padded);
    return true;
}

// Names the first fault of a text, starting at `offset` of the whole text, that OpenSSL's
// decoder or the checks around it refused.
[[noreturn]] void throwFault(std::string_view text, std::size_t offset, Padding padding) {
    if (text.size() % 4 != 0) {
        throw Base64Error("invalid Base64 length " + std::to_string(offset + text.size()));
    }
    const std::size_t dataLength =
        text.size() - (padding == Padding::AtTheEnd ? paddingLength(text) : 0);
    for (std::size_t position = 0; position < dataLength; ++position) {
        sextet(text[position], offset + position);  // throws at a character outside the alphabet
    }
    throw Base64Error("Base64 padding bits are not zero");
}

void decodeOrThrow(std::string_view text, std::size_t offset, Padding padding, std::string& bytes) {
    if (!decodeStrictly(text, padding, bytes)) {
        throwFault(text, offset, padding);
    }
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t position = 0; position < bytes.size(); position += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - position);
        std::uint32_t group = 0;
        for (std::size_t offset = 0; offset < 3; ++offset) {
            const auto byte =
                offset < count ? static_cast<unsigned char>(bytes[position + offset]) : 0;
            group = (group << 8) | byte;
        }
        for (std::size_t offset = 0; offset < 4; ++offset) {
            text += offset <= count ? kAlphabet[(group >> (18 - 6 * offset)) & 0x3F] : '=';
        }
    }
    return text;
}

std::string base64Decode(std::string_view text) {
    std::string bytes;
    decodeOrThrow(text, 0, Padding::AtTheEnd, bytes);
    return bytes;
}

void Base64PartDecoder::decode(std::string_view part, std::string& bytes) {
    // A group begun in an earlier part is completed first.
    const std::size_t missing = std::min((4 - m_held.size() % 4) % 4, part.size());
    m_held.append(part.substr(0, missing));
    part.remove_prefix(missing);
    if (part.empty()) {
        return;
    }
    decodeOrThrow(m_held, m_offset, Padding::NotAllowed, bytes);
    m_offset += m_held.size();
    // The last group stays held: only the text's end tells whether it may be padded.
    const std::size_t whole = (part.size() - 1) / 4 * 4;
    decodeOrThrow(part.substr(0, whole), m_offset, Padding::NotAllowed, bytes);
    m_offset += whole;
    m_held.assign(part.substr(whole));
}

void Base64PartDecoder::finish(std::string& bytes) {
    decodeOrThrow(m_held, m_offset, Padding::AtTheEnd, bytes);
    m_offset += m_held.size();
    m_held.clear();
}

}  // namespace trainer
