#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/random_uuid.h"

namespace quill::engine {
namespace {

// The text form of RFC 4122 version 4: lower-case hex in groups 8-4-4-4-12, the version nibble 4
// and the variant bits 10.
::testing::AssertionResult IsUuidV4(const std::string& text) {
    static const std::string hex = "0123456789abcdef";
    if (text.size() != 36) return ::testing::AssertionFailure() << text << " is not 36 characters";
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : hex.find(text[i]) == std::string::npos)
            return ::testing::AssertionFailure() << text << " has '" << text[i] << "' at " << i;
    }
    if (text[14] != '4') return ::testing::AssertionFailure() << text << " is not version 4";
    if (std::string("89ab").find(text[19]) == std::string::npos) return ::testing::AssertionFailure() << text << " has another variant";
    return ::testing::AssertionSuccess();
}

// Every draw is new and has the UUID form, and the random part spreads over all hex digits at
// every free position: a counter, a clock or a source seeded alike on each call would not.
TEST(RandomUuidTest, EveryDrawIsANewVersion4Uuid) {
    std::set<std::string> seen;
    std::vector<std::set<char>> digits(36);
    for (int i = 0; i < 2000; ++i) {
        const auto uuid = RandomUuid();
        ASSERT_TRUE(uuid.has_value());
        ASSERT_TRUE(IsUuidV4(*uuid));
        EXPECT_TRUE(seen.insert(*uuid).second) << *uuid << " came twice";
        for (size_t p = 0; p < uuid->size(); ++p) digits[p].insert((*uuid)[p]);
    }
    for (size_t p = 0; p < digits.size(); ++p) {
        const bool fixed = p == 8 || p == 13 || p == 14 || p == 18 || p == 23;
        EXPECT_EQ(digits[p].size(), fixed ? 1u : p == 19 ? 4u : 16u) << "position " << p;
    }
}

}  // namespace
}  // namespace quill::engine
