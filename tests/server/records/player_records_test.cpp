#include <gtest/gtest.h>

#include <string>

#include "platform/data/json.h"
#include "server/records/friend_data.h"
#include "server/records/record_reading.h"

namespace {

// Only the exact text "true" marks a friend as already given a gift; writing stores the text.
TEST(FriendDataTest, SentGiftIsTrueOnlyForTheExactText) {
    const std::pair<const char*, bool> cases[] = {
        {R"({"sentGift":"true"})", true}, {R"({"sentGift":"True"})", false}, {R"({"sentGift":"false"})", false},
        {R"({"sentGift":true})", true},   {R"({})", false},
    };
    for (const auto& [reply, sent] : cases) {
        SCOPED_TRACE(reply);
        auto parsed = quill::data::ParseJson(reply);
        ASSERT_TRUE(parsed.ok());
        auto record = Quillamor::API::ReadReply<FriendData>(*parsed);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->isSentGift(), sent);
    }
    FriendData friendData;
    friendData.isSentGift(true);
    EXPECT_EQ(friendData.sentGift, "true");
    friendData.isSentGift(false);
    EXPECT_EQ(friendData.sentGift, "false");
}

}  // namespace
