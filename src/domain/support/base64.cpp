#include "domain/support/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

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
    if (text.size() % 4 != 0) {
        throw Base64Error("invalid Base64 length " + std::to_string(text.size()));
    }
    const std::size_t padding = paddingLength(text);
    const std::size_t dataLength = text.size() - padding;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bufferedBits = 0;
    for (std::size_t position = 0; position < dataLength; ++position) {
        buffer = (buffer << 6) | sextet(text[position], position);
        bufferedBits += 6;
        if (bufferedBits >= 8) {
            bufferedBits -= 8;
            bytes += static_cast<char>((buffer >> bufferedBits) & 0xFF);
        }
    }
    if ((buffer & ((1u << bufferedBits) - 1)) != 0) {
        throw Base64Error("Base64 padding bits are not zero");
    }
    return bytes;
}

}  // namespace trainer
