#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_timer_gift_btn.h"
#include "platform/data/date_time.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/state/countdown_clocks.h"
#include "server/ties/coin_flight.h"
#include "tests/lobby/overlay_bar/top_bar_widgets_fixture.h"

namespace Quillamor::Testing {
namespace {

constexpr const char* kGiftBtn = "TopBar/TimerGiftBtn";

// Records the coins played from the claim.
class CoinFlightProbe final : public quill::engine::Component, public Quillamor::Mgrs::ICoinFlight {
    QUILL_COMPONENT(CoinFlightProbe)
public:
    std::vector<std::string> played;
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::Mgrs::ICoinFlight>(this); }
    void PlayCoins(const quill::data::Decimal& amount) override { played.push_back(amount.ToString()); }
};

class TimerGiftTest : public TopBarWidgetsTest {
protected:
    void SetUp() override {
        Quillamor::Mgrs::CountdownClocks::Of(world).Use([this] { return quill::data::CurrentDate() + aheadMs; }, {});
        TopBarWidgetsTest::SetUp();
    }

    static EventUIOverlayBarTimerGiftBtn& Gift() { return *Part(kGiftBtn)->GetComponent<EventUIOverlayBarTimerGiftBtn>(); }
    static quill::engine::GameObject* GiftPart(const std::string& path) { return Part(std::string(kGiftBtn) + "/" + path); }
    static bool Shown(const std::string& path) { return GiftPart(path)->activeInHierarchy(); }
    static float PictureY() { return GiftPart("PictureArea/Picture")->transform().localPosition.y; }
    static std::string CountDown() { return GiftPart("Plinth/CountDown")->GetComponent<quill::ui::Text>()->text; }

    // The gift the server gives from now on, read again by the game.
    void SetGift(int remainingSec, const char* totalSec) {
        quill::test::StandInServer::PlayerStateChange change{.timerGiftRemainingSec = remainingSec};
        if (totalSec != nullptr) change.timerGiftTotalSec = totalSec;
        change.timerGiftTotalLeftOut = totalSec == nullptr;
        ChangePlayer(change);
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerGift>();
        Step();
    }
    std::string RedeemPath() const { return "/tomcat/slot/api/player/gift/timer-" + PlayerId() + "/redeem/"; }
    // Taps the ready button and steps until the claim queue has run.
    void ClaimAndWait() {
        ASSERT_TRUE(Tap(kGiftBtn));
        ASSERT_TRUE(StepUntil([] { return !Gift()._btnRunTimeInfo._isRedeemProcessing; })) << log.Text();
        Step();
    }

    int64_t aheadMs = 0;
};

TEST_F(TimerGiftTest, CountDownTextAndProgressFollowTheGift) {
    const float h = Gift()._btnRunTimeInfo._btnImgRect.y;
    struct Case {
        int remainingSec;
        const char* totalSec;
        std::vector<std::string> texts;  // a loaded machine may have run two seconds on
        float progress;
        bool counting;
    };
    const std::vector<Case> cases{
        {3909, "4000", {"05 : 09", "05 : 08", "05 : 07"}, (4000.0f - 3909) / 4000, true},
        {150, "600", {"02 : 30", "02 : 29", "02 : 28"}, 0.75f, true},
        {150, nullptr, {"02 : 30", "02 : 29", "02 : 28"}, 0, true},
        {0, nullptr, {"00 : 00"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remainingSec) + " s left of " + (c.totalSec ? c.totalSec : "none"));
        SetGift(c.remainingSec, c.totalSec);
        EXPECT_NE(std::find(c.texts.begin(), c.texts.end(), CountDown()), c.texts.end()) << CountDown();
        EXPECT_NEAR(PictureY(), h * c.progress - h, 0.02f * h);
        EXPECT_EQ(Shown("Plinth/CountDown"), c.counting);
        EXPECT_EQ(Shown("Plinth/Collect"), !c.counting);
        EXPECT_EQ(Shown("PictureArea/Ground"), c.progress > 0.001f && c.progress < 1);
        const float scale = GiftPart("PictureArea/Glow")->transform().localScale.x;
        EXPECT_NEAR(scale, 0.5f + 0.6f * c.progress, 0.02f);
    }
}

TEST_F(TimerGiftTest, CountingLooksAndTapsDoNothing) {
    SetGift(150, "600");
    Shot("timer_gift_counting");
    server.ClearRequests();
    ASSERT_TRUE(Tap(kGiftBtn));
    StepSeconds(3);
    EXPECT_FALSE(Gift()._btnRunTimeInfo._isRedeemProcessing);
    EXPECT_FALSE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    EXPECT_TRUE(server.Requests(RedeemPath()).empty());
}

TEST_F(TimerGiftTest, CountingToReadyTurnsTheLoopOnOnceAndReadyFromTheFirstCall) {
    // The seeded gift was ready at sign-in; counting again drops the ready look.
    ASSERT_TRUE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    SetGift(2, "600");
    EXPECT_FALSE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    EXPECT_FALSE(Shown("PictureArea/ReadyEffect"));
    EXPECT_TRUE(Shown("PictureArea/Picture"));
    aheadMs = 3000;
    Step();
    EXPECT_TRUE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    Step();
    EXPECT_TRUE(Shown("PictureArea/ReadyEffect"));
    EXPECT_FALSE(Shown("PictureArea/Picture"));
    // The loop is not restarted by later ready frames: switched off, it stays off.
    Gift().TogglePerformReadyAnimationLoop(false);
    StepSeconds(1);
    EXPECT_FALSE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    Shot("timer_gift_ready_loop_off");

    // A fresh button whose first call finds the gift ready counts that as the change.
    EventUIOverlayBarTimerGiftBtn fresh;
    fresh.UpdateBtnStates(false);
    EXPECT_TRUE(fresh._btnRunTimeInfo._isReadyAnimationLoop);
}

TEST_F(TimerGiftTest, ClaimRunsItsQueueFliesCoinsAndCountsAgain) {
    auto* probe = world.CreateObject("CoinFlightProbe")->AddComponent<CoinFlightProbe>();
    SetGift(0, "600");
    StepSeconds(0.2f);
    Shot("timer_gift_ready");
    server.ClearRequests();
    // The daily login claim closed at start-up runs a queue of the same name.
    std::vector<quill::engine::GameObject*> earlier;
    FindNamed(Quillamor::Task::TaskMgr::instance()->gameObject(), "Claim Timer Gift", earlier);
    ASSERT_TRUE(Tap(kGiftBtn));
    ASSERT_TRUE(Gift()._btnRunTimeInfo._isRedeemProcessing);
    EXPECT_FALSE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    StepSeconds(0.05f);
    EXPECT_TRUE(Shown("PictureArea/RedeemEffect"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown("RedeemResultEffect"));
    Shot("timer_gift_redeeming");
    ASSERT_TRUE(Tap(kGiftBtn));  // a second tap while redeeming
    ASSERT_TRUE(StepUntil([] { return !Gift()._btnRunTimeInfo._isRedeemProcessing; })) << log.Text();
    Step();
    EXPECT_EQ(server.Requests(RedeemPath()).size(), 1u);
    EXPECT_EQ(probe->played, std::vector<std::string>{"20000"});
    EXPECT_TRUE(Shown("PictureArea/Picture"));
    EXPECT_TRUE(Shown("Plinth/CountDown"));
    // Counting again from ten minutes; the replies after the redeem take frames, more on a busy machine.
    const std::string shown = CountDown();
    int minutes = -1, seconds = -1;
    ASSERT_EQ(std::sscanf(shown.c_str(), "%d : %d", &minutes, &seconds), 2) << shown;
    EXPECT_GE(minutes * 60 + seconds, 590) << shown;
    EXPECT_LE(minutes * 60 + seconds, 600) << shown;
    std::vector<quill::engine::GameObject*> found;
    FindNamed(Quillamor::Task::TaskMgr::instance()->gameObject(), "Claim Timer Gift", found);
    std::erase_if(found, [&](quill::engine::GameObject* queue) { return std::ranges::find(earlier, queue) != earlier.end(); });
    ASSERT_EQ(found.size(), 1u);
    std::vector<std::string> steps;
    for (quill::engine::GameObject* step : found.front()->children()) steps.push_back(step->name());
    EXPECT_EQ(steps, (std::vector<std::string>{"Redeem Timer Gift", "Get Player Info", "Get Player Gifts", "Call Redeem CB Function"}));
}

TEST_F(TimerGiftTest, FailedRedeemLeavesTheGiftClaimable) {
    SetGift(0, "600");
    server.InjectFault({.kind = quill::test::FaultKind::Fail, .path = RedeemPath(), .code = "500", .message = "busy"});
    ClaimAndWait();
    EXPECT_TRUE(Gift()._btnRunTimeInfo._isReadyAnimationLoop);
    EXPECT_TRUE(Shown("Plinth/Collect"));
    EXPECT_TRUE(Shown("PictureArea/Picture") || Shown("PictureArea/ReadyEffect"));
    SetGift(0, "600");  // the stand-in's failing reply may still have restarted its timer
    ClaimAndWait();
    EXPECT_EQ(server.Requests(RedeemPath()).size(), 2u);
    EXPECT_TRUE(Shown("Plinth/CountDown"));
    EXPECT_FALSE(Gift()._btnRunTimeInfo._isRedeemProcessing);
}

TEST(TimerGiftAmount, WholeAmountsOnlyCount) {
    EventUIOverlayBarTimerGiftBtn::PlayerGift gift;
    EXPECT_EQ(EventUIOverlayBarTimerGiftBtn::GiftAmount(gift), 0);
    gift.asset.push_back({.assetTypeCode = "CHIP", .assetAmount = "12.5"});
    EXPECT_EQ(EventUIOverlayBarTimerGiftBtn::GiftAmount(gift), 0);
    gift.asset.front().assetAmount = "20000";
    EXPECT_EQ(EventUIOverlayBarTimerGiftBtn::GiftAmount(gift), 20000);
}

}  // namespace
}  // namespace Quillamor::Testing
