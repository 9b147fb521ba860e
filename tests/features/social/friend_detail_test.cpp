#include <gtest/gtest.h>

#include <string>

#include "platform/data/decimal.h"
#include "platform/engine/world.h"
#include "tests/features/social/friends_fixture.h"

namespace Quillamor::Social::Testing {
namespace {

using Quillamor::UIs::UIPopupFriendDetail;

class FriendDetailTest : public FriendsTest {
protected:
    quill::engine::Ref<UIPopupFriendDetail> popup;

    std::string_view GiftState() const { return popup->anim_gift->GetCurrentAnimatorStateInfo(0).name; }
    // The coins as the text shows them, read back as a number.
    quill::data::Decimal ShownCoins() const {
        std::string digits;
        for (char c : popup->txt_coin->text)
            if (c != ',') digits += c;
        return quill::data::Decimal::Parse(digits).value_or(quill::data::Decimal(-1));
    }
    // Opens the detail of that friend and steps until its coins stop counting; the seconds it took.
    float CountedSeconds(const std::string& fbId) {
        auto record = FetchFriend(fbId);
        if (record == nullptr) return -1;
        popup = OpenDetail(record);
        if (!popup) return -1;
        const float start = world.clock().time;
        quill::data::Decimal previous;
        while (popup->IsCountingCoins() && world.clock().time - start < 2) {
            Step();
            const quill::data::Decimal shown = ShownCoins();
            EXPECT_GE(shown, quill::data::Decimal()) << popup->txt_coin->text;
            EXPECT_LE(shown, quill::data::Decimal::Parse(record->chips).value()) << "never beyond the coins";
        }
        return world.clock().time - start;
    }
};

// The detail shows the friend's profile and statistics; its coins count to the exact amount in
// 0.8 s of fixed steps, above 2^31 too.
TEST_F(FriendDetailTest, CoinsCountToTheExactAmountInEightTenths) {
    const struct {
        const char* fbId;
        const char* coins;
    } cases[] = {{"90000031", "1,234,567"}, {kRichFriendFbId, "3,000,000,000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fbId);
        const float seconds = CountedSeconds(c.fbId);
        ASSERT_TRUE(popup) << log.Text();
        EXPECT_NEAR(seconds, UIPopupFriendDetail::kCoinCountSeconds, 2.0f / 60) << "one frame either side";
        EXPECT_EQ(popup->txt_coin->text, c.coins);
        popup->ManuallyClose();
        StepFrames(2);
    }
}

TEST_F(FriendDetailTest, ShowsTheFriendsProfileAndStatistics) {
    auto record = FetchFriend("90000031");
    ASSERT_NE(record, nullptr) << log.Text();
    popup = OpenDetail(record);
    ASSERT_TRUE(popup) << log.Text();
    EXPECT_EQ(popup->txt_name->text, "Olga Seven");
    EXPECT_FALSE(popup->txt_name->richText);
    EXPECT_EQ(popup->txt_id->text, "ID: 1031");
    EXPECT_EQ(popup->_uiStatisticsPart._totalGainedTxt->text, "9,876,543");
    EXPECT_EQ(popup->_uiStatisticsPart._totalSpinTxt->text, "120");
    EXPECT_EQ(popup->_uiStatisticsPart._fdCountTxt->text, "0");
    EXPECT_EQ(popup->_uiStatisticsPart._topWeeklyRankTxt->text, "0");
    ASSERT_TRUE(popup->anim_gift) << log.Text();
    EXPECT_EQ(GiftState(), "Attact");
    ASSERT_TRUE(popup->icon);
    EXPECT_FALSE(popup->icon->CanClick());
    StepFrames(60);
    Shoot("friend_detail");
}

// A gift is sent once: "Sent Gift" after the server's success, and a tap then sends nothing; a
// double tap while the request is on its way sends one.
TEST_F(FriendDetailTest, AGiftIsSentOnceAndADoubleTapSendsOne) {
    auto record = FetchFriend("90000035");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->sentGift, "false");
    popup = OpenDetail(record);
    ASSERT_TRUE(Tap(*popup->btn_gift.Get()));
    ASSERT_TRUE(Tap(*popup->btn_gift.Get()));
    ASSERT_TRUE(StepUntil([&] { return GiftState() == "Sent Gift"; }, 300)) << log.Text();
    EXPECT_TRUE(record->isSentGift());
    ASSERT_TRUE(Tap(*popup->btn_gift.Get()));
    StepFrames(30);
    EXPECT_EQ(GiftsSent("90000035"), 1u);
    EXPECT_TRUE(log.Contains("Send Gift: \n")) << log.Text();
}

// A friend the server says was gifted already opens in "Sent Gift"; a record that still says
// "false" sends, is refused by the server and stays tappable.
TEST_F(FriendDetailTest, AGiftedFriendShowsSentAndARefusedGiftStaysTappable) {
    auto gifted = FetchFriend(kGiftedFriendFbId);
    ASSERT_NE(gifted, nullptr);
    EXPECT_TRUE(gifted->isSentGift());
    popup = OpenDetail(gifted);
    EXPECT_EQ(GiftState(), "Sent Gift");
    ASSERT_TRUE(Tap(*popup->btn_gift.Get()));
    StepFrames(20);
    EXPECT_EQ(GiftsSent(kGiftedFriendFbId), 0u);
    popup->ManuallyClose();
    StepFrames(2);

    gifted->isSentGift(false);  // a record older than the server's gift
    popup = OpenDetail(gifted);
    ASSERT_TRUE(Tap(*popup->btn_gift.Get()));
    ASSERT_TRUE(StepUntil([&] { return GiftsSent(kGiftedFriendFbId) == 1u && log.Contains("gift already sent"); }, 300)) << log.Text();
    StepFrames(30);
    EXPECT_FALSE(gifted->isSentGift());
    EXPECT_NE(GiftState(), "Sent Gift");
    ASSERT_TRUE(Tap(*popup->btn_gift.Get()));
    ASSERT_TRUE(StepUntil([&] { return GiftsSent(kGiftedFriendFbId) == 2u; }, 300)) << "tappable again";
}

}  // namespace
}  // namespace Quillamor::Social::Testing
