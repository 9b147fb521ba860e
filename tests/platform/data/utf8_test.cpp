#include "platform/data/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using quill::data::IsValidUtf8;
using quill::data::Utf8Prefix;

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

// The cut counts characters, not bytes, and never splits one: a continuation byte always stays with
// the character before it, also where the text is not well-formed.
TEST(Utf8Test, PrefixKeepsWholeCharacters) {
    struct Case {
        std::string_view text;
        size_t count;
        std::string_view prefix;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"", 3, ""},
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"abc", 4, "abc"},
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9"},  // été: two bytes, one character
        {"\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t\xC3\xA9"},
        {"a\xE6\xBC\xA2" "b", 2, "a\xE6\xBC\xA2"},                    // a three-byte character
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1, "\xF0\x9F\x98\x80"},  // four-byte characters
        {"\x80\x80" "a", 0, "\x80\x80"},                              // stray continuations start nothing
        {"a\x80" "b", 1, "a\x80"},
        {"\xE6\xBC", 1, "\xE6\xBC"},  // a character cut short stays one
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8Prefix(c.text, c.count), c.prefix) << testing::PrintToString(std::string(c.text)) << " " << c.count;
}
