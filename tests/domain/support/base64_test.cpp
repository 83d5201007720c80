#include "domain/support/base64.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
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
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(base64Decode(encoded), bytes);
}

TEST(Base64, RefusesAnythingEncodingWouldNotProduce) {
    for (const char* text : {"Zg=", "Zm9v\n", " Zm9v", "Zm9v ", "Zm 9",
                             "Zg==Zg==", "Z===", "====", "Zm9-", "Zm9_", "Zh==", "Zm9=", "Zm=v"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(base64Decode(text), Base64Error);
    }
}

// OpenSSL's decoder skips white space at the ends and reads "=" anywhere: each is still refused,
// with the fault named.
TEST(Base64, NamesTheFaultOfARefusedText) {
    const std::pair<const char*, const char*> cases[] = {
        {"Zg=", "invalid Base64 length 3"},
        {" Zm9", "invalid Base64 character at position 0"},
        {"Zm9\n", "invalid Base64 character at position 3"},
        {"Zm 9", "invalid Base64 character at position 2"},
        {"Zg==Zg==", "Base64 padding before the end at position 2"},
        {"Zh==", "Base64 padding bits are not zero"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        try {
            base64Decode(text);
            ADD_FAILURE() << "decoded";
        } catch (const Base64Error& error) {
            EXPECT_STREQ(error.what(), fault);
        }
    }
}

}  // namespace
}  // namespace trainer
