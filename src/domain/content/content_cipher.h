#pragma once

// The block cipher of the content files: AES-256 in counter mode, the 16-byte IV being the first
// counter block, counted up as one 128-bit big-endian number, with PKCS#7 padding added by hand
// (counter mode itself never pads). Also the SHA-256 key material of a key text.
//
// Counter mode with padding gives no integrity: a wrong key or altered cipher text passes the
// padding check about once in 256 tries and yields garbage. Callers must validate what they
// decrypt (parse it strictly).

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trainer::cipher {

using Iv = std::array<unsigned char, 16>;

struct KeyMaterial {
    std::string key;  // 32 ASCII bytes, the AES-256 key
    Iv iv;
};

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// From the SHA-256 digest D of keyText: the key is the lower-case hexadecimal form of D's first
// 16 bytes, taken as its 32 ASCII bytes; the IV is D's first 16 bytes.
KeyMaterial deriveKeyMaterial(std::string_view keyText);

// The plain bytes padded to a whole number of blocks (1 to 16 bytes added) and encrypted; the
// key must be 32 bytes.
std::string encrypt(std::string_view plain, std::string_view key, const Iv& iv);

// Decrypts, in the given text's own storage, and removes the padding. Throws CipherError when
// the length is not a positive multiple of 16 or the padding is not valid.
std::string decrypt(std::string cipherText, std::string_view key, const Iv& iv);

// The pieces of decrypt, for a cipher text that comes in parts.

// AES-256 in counter mode, applied in place to a text that may come in parts: the counter runs on
// from one part to the next. The key must be 32 bytes.
class CounterMode {
public:
    CounterMode(std::string_view key, const Iv& iv);
    ~CounterMode();
    CounterMode(CounterMode&&) noexcept;
    CounterMode& operator=(CounterMode&&) noexcept;

    void apply(char* text, std::size_t length);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

// Throws CipherError unless the length is a positive multiple of 16.
void requireWholeBlocks(std::size_t length);

// The length of the padding that ends the decrypted text (at least its last block). Throws
// CipherError when the padding is not valid.
std::size_t paddingLength(std::string_view padded);

}  // namespace trainer::cipher
