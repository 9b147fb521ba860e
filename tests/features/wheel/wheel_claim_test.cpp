#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "platform/ui/rect_transform.h"
#include "tests/features/wheel/wheel_fixture.h"
#include "tests/support/digit_sum.h"

namespace Quillamor::Wheel::Testing {
namespace {

// A wheel promotion's wheel hides its close buttons, turns 1 s after opening to the segment the
// promotion names, shows no prize, claims the promotion's gift 3 s after stopping and closes 1.5 s
// after the refresh; the spin-progress wheel does the same with the awarded wheel's gift.
TEST_F(WheelTest, EventAndProgressBarWheelsRunByThemselvesToTheirClose) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<WheelRecord>()> record;
        int segment;
    };
    const Case cases[] = {
        {"wheel_event", [] { return EventRecord("3", "pw-607"); }, 2},
        {"wheel_progress_bar", [this] { return ProgressBarRecord(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = c.record();
        const std::string before = ServerChips();
        std::string coins = "150000";
        int segment = c.segment;
        if (record->progressBarRouletteData) {
            const auto& wheel = *record->progressBarRouletteData;
            segment = std::stoi(wheel.sortKey) - 1;
            for (const auto& s : wheel.rouletteInfo)
                if (s.sortKey == wheel.sortKey) coins = s.assetAmount;
        }
        auto closes = std::make_shared<Closes>();
        server.ClearRequests();
        Wheel* wheel = Open(record, closes);
        ASSERT_NE(wheel, nullptr) << log.Text();
        quill::engine::Ref<Wheel> open(wheel);
        EXPECT_FALSE(wheel->_confirmButtons[0]->gameObject()->activeSelf());
        EXPECT_FALSE(wheel->_uiWheel.infoBoxObject->activeSelf());
        EXPECT_FALSE(wheel->_uiWheel.btn_claim->gameObject()->activeSelf());
        EXPECT_FALSE(wheel->_uiWheel._wheelSpinBtn->CanClick());
        EXPECT_EQ(wheel->_uiWheel.wheelObject->GetComponent<quill::ui::RectTransform>()->anchoredPosition, quill::ui::Vec2(0, 0));
        StepSeconds(0.9f);
        EXPECT_EQ(wheel->stage(), Stage::WaitingSpin);
        StepSeconds(0.2f);
        EXPECT_EQ(wheel->stage(), Stage::WaitingRoll);
        ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
        EXPECT_NEAR(CentreAngle(*wheel), 45.0f * static_cast<float>(segment), 0.01f);
        EXPECT_EQ(Shown(wheel->_uiInfoBox._totalClaimTxt.Get()), "0");
        SaveFrame(c.name);
        StepSeconds(2.9f);
        EXPECT_EQ(Redeems(), 0u);
        ASSERT_TRUE(StepUntil([&] { return Redeems() == 1; }, 60)) << log.Text();
        ASSERT_TRUE(StepUntil([&] { return !open; }, 300)) << log.Text();
        EXPECT_EQ(closes->count, 1);
        EXPECT_EQ(Redeems(), 1u);
        EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, coins));
    }
}

// One claim per stop: a claim with a switch, a close or the auto-claim in the same stop redeems
// the spin once, and a late auto-claim does nothing to the next stop.
TEST_F(WheelTest, EachStopIsClaimedOnceWhateverAsksForIt) {
    struct Case {
        const char* name;
        std::function<void(Wheel&)> also;
    };
    const Case cases[] = {
        {"claim twice", [this](Wheel& w) { Tap(w._uiWheel.btn_claim); }},
        {"claim and switch", [this](Wheel& w) { Tap(w._uiWheel.btn_switchWheel); }},
        {"claim and close", [this](Wheel& w) { TapClose(w); }},
        {"claim and auto-claim", [](Wheel& w) { w.claimWheel({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeFreeSpins(3, "5");
        Wheel* wheel = Open(FreeRecord());
        ASSERT_NE(wheel, nullptr) << log.Text();
        quill::engine::Ref<Wheel> open(wheel);
        ASSERT_TRUE(Tap(wheel->_uiWheel._wheelSpinBtn));
        ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
        server.ClearRequests();
        ASSERT_TRUE(Tap(wheel->_uiWheel.btn_claim));
        EXPECT_TRUE(wheel->Claiming());
        c.also(*wheel);
        ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingSpin)) << log.Text();
        StepSeconds(0.5f);
        EXPECT_EQ(Redeems(), 1u);
        EXPECT_EQ(wheel->mode(), Mode::Free);
        EXPECT_EQ(inbox->_inboxInfo->roulette->amount, "2");
        ASSERT_TRUE(open);
        wheel->GenericUIPopup::ManuallyClose();
        Step();
    }
}

// A sortKey that names no segment turns nothing and shows no prize: a free spin does not start
// (nothing spent), a promotion's or a spin-progress wheel still claims its gift and closes.
TEST_F(WheelTest, ASortKeyOutsideTheWheelTurnsNothing) {
    for (const char* sortKey : {"0", "9", "x", ""}) {
        SCOPED_TRACE(std::string("sortKey \"") + sortKey + "\"");
        ServeFreeSpins(3, sortKey);
        if (*sortKey == '\0') {  // the stand-in numbers its spins: blank the first one in the store
            inbox->_inboxInfo->roulette->list.front().sortKey = "";
        }
        Wheel* wheel = Open(FreeRecord());
        ASSERT_NE(wheel, nullptr) << log.Text();
        ASSERT_TRUE(Tap(wheel->_uiWheel._wheelSpinBtn));
        StepSeconds(1);
        EXPECT_EQ(wheel->stage(), Stage::WaitingSpin);
        EXPECT_EQ(wheel->_uiWheel._wheelSpinBtn->CurAmt(), 3);
        EXPECT_EQ(Shown(wheel->_freeSpinCountTxt.Get()), "3");
        EXPECT_NEAR(CentreAngle(*wheel), 0.0f, 0.01f);
        wheel->GenericUIPopup::ManuallyClose();
        Step();

        auto progressBar = ProgressBarRecord();
        ASSERT_TRUE(progressBar->progressBarRouletteData);
        progressBar->progressBarRouletteData->sortKey = sortKey;
        for (const auto& record : {EventRecord(sortKey, "pw-607"), progressBar}) {
            SCOPED_TRACE(static_cast<int>(record->mode));
            server.ClearRequests();
            auto closes = std::make_shared<Closes>();
            Wheel* own = Open(record, closes);
            ASSERT_NE(own, nullptr);
            StepSeconds(1.2f);
            EXPECT_EQ(own->stage(), Stage::WaitingClaim);
            EXPECT_NEAR(CentreAngle(*own), 0.0f, 0.01f);
            EXPECT_FALSE(own->_uiWheel.getPtImg->activeSelf());
            ASSERT_TRUE(StepUntil([&] { return closes->count == 1; }, 600)) << log.Text();
            EXPECT_EQ(Redeems(), 1u);
        }
    }
}

// A paid spin whose gift names no segment: no turn, no prize, the claim still comes.
TEST_F(WheelTest, ABoughtSpinOutsideTheWheelStillClaims) {
    ServeFreeSpins(0, "");
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    auto result = std::make_shared<Quillamor::API::RedeemReply::RedeemResult>();
    result->sortKey = "12";
    result->playerGiftAsset.push_back({.amount = "1000", .type = "CHIP"});
    redeemResults->wheelRedeemResult = result;
    wheel->onPurchaseComplete({.id = "quill.wheel.dbup"});
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim, 1)) << log.Text();
    EXPECT_NEAR(CentreAngle(*wheel), 0.0f, 0.01f);
    EXPECT_EQ(Shown(wheel->_uiInfoBox._totalClaimTxt.Get()), "0");
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingSpin, 5)) << log.Text();
    EXPECT_EQ(log.Count("Auto Claim after delay: 3"), 1u);
}

// A refused redeem: the free wheel gives its claim button back; the wheels that run by themselves,
// with no close button, still close 1.5 s later so their opener goes on.
TEST_F(WheelTest, ARefusedRedeemGivesTheClaimBackOrStillCloses) {
    ServeFreeSpins(1, "3");
    const std::string giftId = inbox->_inboxInfo->roulette->list.front().playerGiftId;
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    ASSERT_TRUE(Tap(wheel->_uiWheel._wheelSpinBtn));
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
    server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = Path("slot/api/player/gift/" + giftId + "/redeem/"), .times = 0});
    ASSERT_TRUE(Tap(wheel->_uiWheel.btn_claim));
    ASSERT_TRUE(StepUntil([&] { return !wheel->Claiming(); }, 600)) << log.Text();
    EXPECT_EQ(wheel->stage(), Stage::WaitingClaim);
    EXPECT_TRUE(wheel->_uiWheel.btn_claim->CanClick());
    server.ClearFaults();
    ASSERT_TRUE(Tap(wheel->_uiWheel.btn_claim));
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingSpin)) << log.Text();
    EXPECT_EQ(wheel->mode(), Mode::Paid);
    wheel->GenericUIPopup::ManuallyClose();
    Step();
    log.Clear();

    for (auto record : {EventRecord("1", "pw-refused"), ProgressBarRecord()}) {
        SCOPED_TRACE(static_cast<int>(record->mode));
        auto closes = std::make_shared<Closes>();
        const std::string refused = record->progressBarRouletteData ? record->progressBarRouletteData->playerGiftId : "pw-refused";
        server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = Path("slot/api/player/gift/" + refused + "/redeem/"), .times = 0});
        Wheel* own = Open(record, closes);
        ASSERT_NE(own, nullptr);
        ASSERT_TRUE(StepUntilStage(*own, Stage::WaitingClaim)) << log.Text();
        ASSERT_TRUE(StepUntil([&] { return log.Contains("The claim did not go through"); }, 900)) << log.Text();
        StepSeconds(1.4f);
        EXPECT_EQ(closes->count, 0);
        ASSERT_TRUE(StepUntil([&] { return closes->count == 1; }, 30)) << log.Text();
        server.ClearFaults();
        log.Clear();
    }
}

// A paid wheel closed while it turns: its start task ends, and the flow queued behind it runs.
TEST_F(WheelTest, AWheelClosedMidTurnLetsTheQueueBehindItRun) {
    ServeFreeSpins(0, "");
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    quill::engine::Ref<Wheel> open(wheel);
    ASSERT_TRUE(Tap(wheel->_uiWheel._wheelSpinBtn));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Start wheel rotate"); })) << log.Text();
    int behind = 0;
    auto* carrier = Quillamor::Task::TaskUC_Carrier::CreateSequentialTask("Behind The Wheel");
    carrier->_cb = [&behind] { ++behind; };
    auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("After The Wheel");
    queue->AddtoQueue(carrier, {}, -1);
    Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
    StepSeconds(1);
    EXPECT_EQ(behind, 0);
    ASSERT_TRUE(TapClose(*wheel));
    ASSERT_TRUE(StepUntil([&] { return behind == 1; }, 60)) << log.Text();
    EXPECT_FALSE(open);
}

}  // namespace
}  // namespace Quillamor::Wheel::Testing
