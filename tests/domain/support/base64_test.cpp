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

}  // namespace
}  // namespace trainer
