/*
 * Checks the Base64 encoder and its strict decoder. The tests cover the standard vectors, a round
 * trip through all 256 byte values, refusal of any text that encoding would not produce, and the
 * exact message each refusal carries. They also check that a Base64PartDecoder fed the text in
 * parts of any size gives the same bytes and names each fault by its position in the whole text.
 * The table kFaults serves both the whole-text and the in-parts tests, so both decoders must word
 * every fault the same way.
 */
#include "domain/support/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace trainer {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // Plain lengths from zero to six give every remainder modulo three twice, so texts with two
    // padding characters, with one and with none all appear in both directions.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64Encode(plain), encoded);
        EXPECT_EQ(base64Decode(encoded), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueWithPlusAndSlash) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    const std::string encoded = base64Encode(bytes);
    // The find checks make sure the two alphabet characters besides letters and digits are
    // produced, not just assumed.
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(base64Decode(encoded), bytes);
}

TEST(Base64, RefusesAnythingEncodingWouldNotProduce) {
    // Refused here: a length that is not a multiple of four, white space at either end or inside,
    // padding before the end, too much padding, the URL-safe characters "-" and "_", and "Zh=="
    // where "Zg==" is the only valid form. "g" leaves the last four of its six bits zero and "h"
    // does not, though a single byte uses only eight of the twelve bits.
    for (const char* text : {"Zg=", "Zm9v\n", " Zm9v", "Zm9v ", "Zm 9",
                             "Zg==Zg==", "Z===", "====", "Zm9-", "Zm9_", "Zh==", "Zm9=", "Zm=v"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(base64Decode(text), Base64Error);
    }
}

// OpenSSL's decoder skips white space at the ends and reads "=" anywhere: each is still refused,
// with the fault named.
const std::pair<const char*, const char*> kFaults[] = {
    {"Zg=", "invalid Base64 length 3"},
    {" Zm9", "invalid Base64 character at position 0"},
    {"Zm9\n", "invalid Base64 character at position 3"},
    {"Zm 9", "invalid Base64 character at position 2"},
    {"Zg==Zg==", "Base64 padding before the end at position 2"},
    {"Zh==", "Base64 padding bits are not zero"},
    {"Zm9vYmFyZg==Zm9v", "Base64 padding before the end at position 10"},
    {"Zm9vYm=yZm9v", "Base64 padding before the end at position 6"},
    {"Zm9vYmFyZm9", "invalid Base64 length 11"},
    {"Zm9vYmFyZm9v\n", "invalid Base64 length 13"},
};

TEST(Base64, NamesTheFaultOfARefusedText) {
    for (const auto& [text, fault] : kFaults) {
        SCOPED_TRACE(text);
        try {
            base64Decode(text);
            // ADD_FAILURE rather than FAIL, so the loop goes on to check the remaining texts.
            ADD_FAILURE() << "decoded";
        } catch (const Base64Error& error) {
            EXPECT_STREQ(error.what(), fault);
        }
    }
}

// The text in parts of `partSize` characters through one decoder.
std::string decodeInParts(std::string_view text, std::size_t partSize) {
    // A single decoder keeps its state from one part to the next. substr clamps the last part to
    // what is left. Faults that only show at the end, such as a length of 11, can only be reported
    // from finish.
    Base64PartDecoder decoder;
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += partSize) {
        decoder.decode(text.substr(at, partSize), bytes);
    }
    decoder.finish(bytes);
    return bytes;
}

TEST(Base64, DecodesInPartsOfAnySizeAsTheWhole) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    for (const std::string& plain : {std::string(), std::string("f"), std::string("fo"),
                                     std::string("foobar"), bytes, bytes.substr(1)}) {
        const std::string text = base64Encode(plain);
        // Sizes run to one past the text length, so a single part holding the whole text is
        // covered. For the empty text the feed loop runs zero times and only finish is called.
        for (std::size_t partSize = 1; partSize <= text.size() + 1; ++partSize) {
            SCOPED_TRACE(std::to_string(plain.size()) + " bytes in parts of " +
                         std::to_string(partSize));
            EXPECT_EQ(decodeInParts(text, partSize), plain);
        }
    }
}

// A text whose parts end anywhere is refused as strictly, and the fault is placed in the whole.
TEST(Base64, NamesTheFaultOfATextInPartsByItsPlaceInTheWhole) {
    for (const auto& [text, fault] : kFaults) {
        // Part sizes 1, 3, 4 and 5 cut the text before, at and past the four-character groups, so
        // a fault can fall in any part and at any offset within it.
        for (const std::size_t partSize : {1, 3, 4, 5}) {
            SCOPED_TRACE(std::string(text) + " in parts of " + std::to_string(partSize));
            try {
                decodeInParts(text, partSize);
                ADD_FAILURE() << "decoded";
            } catch (const Base64Error& error) {
                EXPECT_STREQ(error.what(), fault);
            }
        }
    }
}

}  // namespace
}  // namespace trainer
