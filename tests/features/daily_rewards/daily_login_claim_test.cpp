#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/ties/resource_flight_ends.h"
#include "features/daily_rewards/ui_popup_daily_login_claim.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img_current_day_effect.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/state/player_mgr.h"
#include "server/state/player_mgr_player_daily_gift_handler.h"
#include "tests/features/inbox/inbox_scene.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Testing {
namespace {

using PopUpUIType = Quillamor::Mgrs::PopUpUIType;
using Tile = UIs::UIPopupDailyLoginClaim_DailyRewardImg;
using State = Tile::ImgState;

constexpr const char* kDailyGiftPath = "/tomcat/slot/api/player/dailygift/notice/";

struct Day {
    std::string amount;
    std::string type = "CHIP";
};

// The daily-gift reply with these days (numbered from 1), the day to claim `sortKey`.
std::string DailyReply(const std::vector<Day>& days, const std::string& sortKey) {
    std::string list;
    for (size_t i = 0; i < days.size(); ++i) {
        if (i > 0) list += ",";
        list += R"({"day":")" + std::to_string(i + 1) + R"(","giftAsset":[{"amount":")" + days[i].amount + R"(","assetType":")" +
                days[i].type + R"("}]})";
    }
    return R"({"success":"true","playerGiftId":"daily-seed-3","sortKey":")" + sortKey + R"(","giftTypeCode":"DAILY","dailyGiftInfo":[)" +
           list + "]}";
}

std::vector<Day> SevenDays() {
    return {{"10000"}, {"20000"}, {"30000"}, {"50000"}, {"100000"}, {"200000"}, {"1000000"}};
}

class DailyLoginClaimTest : public InboxSceneTest {
protected:
    quill::render::FontLibrary fonts;

    // The daily-gift store filled from the stand-in, which answers `reply` (none: its own day).
    void FetchDaily(const std::string& reply = {}) {
        if (!reply.empty()) server.InjectFault({.kind = quill::test::FaultKind::Body, .path = kDailyGiftPath, .body = reply});
        using namespace Quillamor::Task;
        TaskQueue* fetch = TaskQueue::CreateTaskQueue("Fetch");
        fetch->AddtoQueue(TaskUC_APIGetDailyGift::CreateSequentialTask("Get Daily Gift"), {}, -1);
        TaskMgr::instance()->CreateSequentialTask(fetch);
        ASSERT_TRUE(FlowsDone()) << log.Text();
        server.ClearRequests();
    }
    Quillamor::API::PlayerDailyGiftReply::ResponseData& Store() {
        return *Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerDailyGiftHandler)->_playerDailyGift;
    }
    // Opens the popup and steps until its `days` tiles are built.
    UIs::UIPopupDailyLoginClaim* OpenWithTiles(size_t days) {
        auto* popup = Open<UIs::UIPopupDailyLoginClaim>(PopUpUIType::DailyLoginClaim);
        if (popup == nullptr) return nullptr;
        StepUntil([&] { return popup->Tiles().size() == days; }, 200);
        return popup;
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    std::string RedeemPath() { return "slot/api/player/gift/" + Store().playerGiftId + "/redeem/"; }
    std::vector<std::string> ClaimRequests() { return SentOf({RedeemPath(), "slot/api/player/", "slot/api/player/inbox/"}); }
};

TEST_F(DailyLoginClaimTest, SevenDaysWithTheThirdToClaimShowClaimedTheClaimAndTheDaysAheadInRowsOfFourAndThree) {
    FetchDaily(DailyReply(SevenDays(), "3"));
    auto* popup = OpenWithTiles(2);
    ASSERT_NE(popup, nullptr) << log.Text();
    // The second day's tile was just made: its tick pops in after 0.3 s.
    StepSeconds(0.25f);
    EXPECT_EQ(popup->Tiles()[1]->_claimedTickObj->transform().localScale.x, 0.0f);
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(popup->Tiles()[1]->_claimedTickObj->transform().localScale.x, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return popup->Tiles().size() == 7; }, 200));
    EXPECT_EQ(popup->row1->gameObject()->children().size(), 4u);
    EXPECT_EQ(popup->row2->gameObject()->children().size(), 3u);
    const std::vector<State> states = {State::Claimed, State::Claimed, State::GoingToClaim, State::NotAvailableYet,
                                       State::NotAvailableYet, State::NotAvailableYet, State::NotAvailableYet};
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        const Tile& tile = *popup->Tiles()[i].Get();
        EXPECT_EQ(tile.State(), states[i]);
        EXPECT_EQ(tile._dayTitleTxt->text, "DAY " + std::to_string(i + 1));
        EXPECT_EQ(tile._claimBtn->gameObject()->activeSelf(), states[i] == State::GoingToClaim);
        EXPECT_EQ(tile._claimedTickObj->activeSelf(), states[i] == State::Claimed);
        EXPECT_EQ(tile._bgImg->sprite, states[i] == State::Claimed        ? tile._claimedBg
                                       : states[i] == State::GoingToClaim ? tile._normalBg
                                                                          : tile._notAvailableBg);
        EXPECT_EQ(tile._dayTitleTxt->color().r < 1.0f, states[i] == State::Claimed);
    }
    EXPECT_EQ(popup->Tiles()[6]->amount->text, "1,000,000");
    EXPECT_TRUE(popup->Tiles()[2]->_currentDayEffect->IsStarted());
    EXPECT_FALSE(popup->Tiles()[3]->_currentDayEffect->IsStarted());
    StepSeconds(3.0f);
    EXPECT_NEAR(popup->Tiles()[2]->gameObject()->transform().localScale.x, 1.3f, 1e-3);
    EXPECT_NEAR(popup->Tiles()[3]->gameObject()->transform().localScale.x, 1.0f, 1e-3);
    EXPECT_FALSE(popup->Tiles()[2]->_currentDayEffect->IsStarted());  // its steps are used up
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "daily_login_claim_seven_days");
}

TEST_F(DailyLoginClaimTest, SixDaysMakeRowsOfThreeAndNoDaysNoTiles) {
    FetchDaily(DailyReply({{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}, "1"));
    auto* popup = OpenWithTiles(6);
    ASSERT_NE(popup, nullptr) << log.Text();
    EXPECT_EQ(popup->row1->gameObject()->children().size(), 3u);
    EXPECT_EQ(popup->row2->gameObject()->children().size(), 3u);
    Store().dailyGiftInfo.clear();
    popup->ManuallyClose();
    ASSERT_TRUE(FlowsDone());
    StepSeconds(2.5f);
    auto* empty = Open<UIs::UIPopupDailyLoginClaim>(PopUpUIType::DailyLoginClaim);
    ASSERT_NE(empty, nullptr) << log.Text();
    StepSeconds(1.0f);
    EXPECT_TRUE(empty->Tiles().empty());
}

TEST_F(DailyLoginClaimTest, TheRewardIconFollowsTheAmountAndAWheelDayFliesFreeWheels) {
    FetchDaily(DailyReply({{"300000"}, {"300001"}, {"600000"}, {"600001"}, {"1", "ROULETTE"}, {"0"}, {"many"}}, "1"));
    auto* popup = OpenWithTiles(7);
    ASSERT_NE(popup, nullptr) << log.Text();
    struct Case {
        size_t tile;
        std::shared_ptr<quill::ui::Sprite> Tile::*icon;
        GameResourceType flies;
        const char* amount;
    };
    const std::shared_ptr<quill::ui::Sprite> templateIcon = popup->dailyButtonPrefab->_rewardIconImg->sprite;
    const Case cases[] = {{0, &Tile::sp_coin_1, GameResourceType::Coin, "300,000"},     {1, &Tile::sp_coin_2, GameResourceType::Coin, "300,001"},
                          {2, &Tile::sp_coin_2, GameResourceType::Coin, "600,000"},     {3, &Tile::sp_coin_3, GameResourceType::Coin, "600,001"},
                          {4, &Tile::sp_roulette, GameResourceType::FreeWheel, "1"}, {5, nullptr, GameResourceType::Coin, "0"},
                          {6, nullptr, GameResourceType::Coin, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const Tile& tile = *popup->Tiles()[c.tile].Get();
        EXPECT_EQ(tile._rewardIconImg->sprite, c.icon ? tile.*c.icon : templateIcon);
        EXPECT_EQ(tile.resCreator->Type(), c.flies);
        EXPECT_EQ(tile.amount->text, c.amount);
    }
}

TEST_F(DailyLoginClaimTest, AClaimRedeemsFetchesThePlayerAndInboxThenClosesTwoSecondsLaterWithTheDayMarked) {
    FetchDaily();  // the seeded player's first day
    const std::string redeem = RedeemPath();
    auto* popup = OpenWithTiles(7);
    ASSERT_NE(popup, nullptr) << log.Text();
    StepSeconds(1.0f);
    ASSERT_TRUE(Tap(*popup->Tiles()[0]->_claimBtn.Get()));
    Step(2);
    ASSERT_TRUE(popup->Claiming());
    ASSERT_TRUE(Tap(*popup->_confirmButtons[0].Get()));  // a second close request while the claim runs
    ASSERT_TRUE(StepUntil([&] { return ClaimRequests().size() == 3; })) << log.Text();
    EXPECT_EQ(popup->Tiles()[0]->resCreator->Type(), GameResourceType::Coin);
    EXPECT_EQ(ClaimRequests(), (std::vector<std::string>{redeem, "slot/api/player/", "slot/api/player/inbox/"}));
    StepSeconds(1.5f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(popups->CurrentPopup(), popup);  // still shown, with its tiles
    EXPECT_EQ(Store().giftTypeCode, "DAILY");
    ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }, 60)) << log.Text();
    EXPECT_EQ(journal, std::vector<std::string>{"closed"});
    EXPECT_EQ(Store().giftTypeCode, "");
    Step(2);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_EQ(Requests(redeem).size(), 1u);
    // The stand-in now answers the day as claimed.
    FetchDaily();
    EXPECT_EQ(Store().giftTypeCode, "");
    EXPECT_EQ(Store().playerGiftId, "");
    EXPECT_NE(log.Text().find("Claim already on its way"), std::string::npos);
}

TEST_F(DailyLoginClaimTest, ARefusedRedeemClosesThePopupWithAWarningAndLeavesTheDayToClaim) {
    FetchDaily(DailyReply(SevenDays(), "3"));
    server.InjectFault({.kind = quill::test::FaultKind::Fail, .path = "/tomcat/slot/api/player/gift/daily-seed-3/redeem/", .code = "1", .message = "gone"});
    auto* popup = OpenWithTiles(7);
    ASSERT_NE(popup, nullptr) << log.Text();
    ASSERT_TRUE(Tap(*popup->Tiles()[2]->_claimBtn.Get()));
    ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }, 600)) << log.Text();
    EXPECT_EQ(Store().giftTypeCode, "DAILY");
    EXPECT_TRUE(Requests("slot/api/player/").empty());
    EXPECT_NE(log.Text().find("The daily gift was not claimed"), std::string::npos) << log.Text();
    Step(2);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
}

}  // namespace
}  // namespace Quillamor::Testing
