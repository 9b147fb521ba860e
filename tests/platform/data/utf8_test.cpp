#include "platform/data/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using quill::data::IsValidUtf8;

TEST(Utf8Test, ValidityFollowsTheStandard) {
    struct Case {
        std::string_view text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9t\xC3\xA9", true},          // été
        {"\xE2\x9C\x93", true},                // U+2713
        {"\xF0\x9F\x8E\xB0", true},            // U+1F3B0
        {"\xF4\x8F\xBF\xBF", true},            // U+10FFFF
        {"\x80", false},                       // stray continuation
        {"\xC3", false},                       // cut short
        {"\xC0\xAF", false},                   // overlong '/'
        {"\xE0\x80\xAF", false},               // overlong
        {"\xED\xA0\x80", false},               // surrogate U+D800
        {"\xF4\x90\x80\x80", false},           // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},       // five-byte form
        {"ok\xE2\x9C", false},                 // cut inside a sequence
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(std::string(c.text));
}
