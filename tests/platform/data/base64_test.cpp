#include <gtest/gtest.h>

#include <string>

#include "platform/data/base64.h"

namespace {

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\xfe", 3), "/wD+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(quill::data::EncodeBase64(bytes), text);
        EXPECT_EQ(quill::data::DecodeBase64(text), bytes) << text;
    }
}

TEST(Base64, RefusesTextsThatAreNotBase64) {
    for (const char* text : {"Zg=", "Z===", "Zm9v!", "Zg==Zg==", "=Zg="}) EXPECT_FALSE(quill::data::DecodeBase64(text).has_value()) << text;
}

}  // namespace
