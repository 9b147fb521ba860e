#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/buttons/event_game_button.h"
#include "tests/features/wheel/wheel_fixture.h"
#include "tests/support/digit_sum.h"

namespace Quillamor::Wheel::Testing {
namespace {

using quill::sdk::PurchaseFailureReason;
using PurchaseAnswer = quill::sdk::Answer<quill::sdk::NoData, PurchaseFailureReason>;

// Three free spins naming segment 4: the tap spends one at once, the wheel stops on segment index
// 3 after five to nine turns, shows 250,000 x the player's bonus of 1.5, and the claim redeems that
// spin, the server paying what the wheel showed; two spins are left on a free wheel.
TEST_F(WheelTest, TheFreeWheelTurnsToTheServersSegmentAndItsClaimPaysWhatItShows) {
    ServeFreeSpins(3, "4");
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    ASSERT_EQ(wheel->mode(), Mode::Free);
    EXPECT_EQ(wheel->_uiWheel._centerBgForRotation->sprite, wheel->freeRes.img_center);
    EXPECT_EQ(wheel->_uiInfoBox._vipBonusTxt->text, "x1.5");
    EXPECT_EQ(wheel->_uiInfoBox._fbBonusTxt->text, "5000 x 0");
    EXPECT_EQ(Shown(wheel->_freeSpinCountTxt.Get()), "3");
    SaveFrame("wheel_free");
    auto* spin = wheel->_uiWheel._wheelSpinBtn.Get();
    ASSERT_TRUE(Tap(*spin)) << log.Text();
    EXPECT_EQ(wheel->stage(), Stage::WaitingRoll);
    EXPECT_EQ(spin->CurAmt(), 2);
    EXPECT_FALSE(Tap(*spin));  // a tap while the wheel turns is refused
    StepSeconds(1);
    EXPECT_EQ(spin->CurAmt(), 2);
    SaveFrame("wheel_free_turning");
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
    const float z = wheel->_uiWheel._centerBgForRotation->gameObject()->transform().localEulerAngles.z;
    EXPECT_NEAR(CentreAngle(*wheel), 135.0f, 0.01f);
    const double turns = (z - 135.0) / 360.0;
    EXPECT_NEAR(turns, std::round(turns), 1e-4);
    EXPECT_GE(std::round(turns), 5);
    EXPECT_LE(std::round(turns), 9);
    StepSeconds(1.2f);
    EXPECT_EQ(Shown(wheel->_uiInfoBox._totalClaimTxt.Get()), "375,000");
    EXPECT_EQ(Shown(wheel->_freeSpinCountTxt.Get()), "2");
    EXPECT_TRUE(wheel->_uiWheel.getPtImg->activeSelf());
    SaveFrame("wheel_free_result");

    const std::string before = ServerChips();
    server.ClearRequests();
    ASSERT_TRUE(Tap(wheel->_uiWheel.btn_claim)) << log.Text();
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingSpin)) << log.Text();
    EXPECT_EQ(Redeems(), 1u);
    EXPECT_EQ(wheel->mode(), Mode::Free);
    EXPECT_EQ(spin->CurAmt(), 2);
    EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "375000"));
    ASSERT_TRUE(inbox->_inboxInfo->roulette);
    EXPECT_EQ(inbox->_inboxInfo->roulette->amount, "2");
}

// The last free spin claimed: the refresh finds none left and the wheel turns paid, in the paid skin.
TEST_F(WheelTest, TheLastFreeSpinClaimedTurnsTheWheelPaid) {
    ServeFreeSpins(1, "2");
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    ASSERT_TRUE(Tap(wheel->_uiWheel._wheelSpinBtn));
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
    ASSERT_TRUE(Tap(wheel->_uiWheel.btn_claim));
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingSpin)) << log.Text();
    EXPECT_EQ(wheel->mode(), Mode::Paid);
    StepSeconds(0.5f);
    EXPECT_EQ(wheel->_uiWheel._centerBgForRotation->sprite, wheel->paidRes.img_center);
    EXPECT_FLOAT_EQ(wheel->_uiWheel.wheelObject->transform().localScale.x, 1.0f);
    EXPECT_FALSE(wheel->_uiWheel.btn_switchWheel->gameObject()->activeSelf());
    EXPECT_TRUE(wheel->_uiWheel._wheelSpinBtn->iapButton->enabled());
    SaveFrame("wheel_paid");
}

// The close button: a free wheel waiting for a spin turns paid instead of closing; a paid one closes.
TEST_F(WheelTest, TheCloseButtonTurnsAFreeWheelPaidAndClosesAPaidOne) {
    ServeFreeSpins(2, "1");
    auto closes = std::make_shared<Closes>();
    Wheel* wheel = Open(FreeRecord(), closes);
    ASSERT_NE(wheel, nullptr) << log.Text();
    quill::engine::Ref<Wheel> open(wheel);
    // The ring's two pictures take turns every half second.
    StepSeconds(0.55f);
    EXPECT_EQ(wheel->_uiWheel._border->sprite, wheel->freeRes.img_ring_01);
    StepSeconds(0.5f);
    EXPECT_EQ(wheel->_uiWheel._border->sprite, wheel->freeRes.img_ring_02);
    ASSERT_TRUE(TapClose(*wheel)) << log.Text();
    Step();
    ASSERT_TRUE(open);
    EXPECT_EQ(wheel->mode(), Mode::Paid);
    EXPECT_EQ(closes->count, 0);
    ASSERT_TRUE(TapClose(*wheel)) << log.Text();
    Step();
    EXPECT_FALSE(open);
    EXPECT_EQ(closes->count, 1);
}

// A paid spin: one tap buys one spin, the wheel turns to the segment the purchase was granted,
// shows the coins the server granted and claims by itself once, 3 s after it stopped.
TEST_F(WheelTest, ABoughtSpinTurnsToItsSegmentShowsItsCoinsAndClaimsItselfOnce) {
    ServeFreeSpins(0, "");
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    ASSERT_EQ(wheel->mode(), Mode::Paid);
    StepSeconds(0.5f);
    auto* spin = wheel->_uiWheel._wheelSpinBtn.Get();
    const size_t transactions = ledger->order.size();
    ASSERT_TRUE(Tap(*spin)) << log.Text();
    EXPECT_TRUE(spin->PurchaseOnItsWay());
    EXPECT_TRUE(spin->iapButton->enabled());
    EXPECT_FALSE(Tap(*spin));
    EXPECT_FALSE(Tap(wheel->_uiWheel.btn_switchWheel));
    ASSERT_TRUE(StepUntil([&] { return wheel->stage() != Stage::WaitingSpin; })) << log.Text();
    EXPECT_EQ(ledger->order.size(), transactions + 1);
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
    EXPECT_EQ(redeemResults->wheelRedeemResult, nullptr);
    const int index = wheel->CurrentPickedIndex();
    EXPECT_NEAR(CentreAngle(*wheel), 45.0f * static_cast<float>(index), 0.01f);
    StepSeconds(1.2f);
    const std::string shown = Shown(wheel->_uiInfoBox._totalClaimTxt.Get());
    const char* segmentCoins[] = {"20,000", "50,000", "100,000", "250,000"};
    ASSERT_LT(index, 4);
    EXPECT_EQ(shown, segmentCoins[index]);
    SaveFrame("wheel_paid_result");
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingSpin, 5)) << log.Text();
    EXPECT_EQ(log.Count("Auto Claim after delay: 3"), 1u) << log.Text();
    StepSeconds(4);
    EXPECT_EQ(log.Count("Auto Claim after delay: 3"), 1u);
    EXPECT_EQ(wheel->mode(), Mode::Paid);
    EXPECT_FALSE(spin->PurchaseOnItsWay());

    // The refresh bound the button again: the next tap still buys one spin, heard once.
    ASSERT_TRUE(Tap(*spin)) << log.Text();
    ASSERT_TRUE(StepUntilStage(*wheel, Stage::WaitingClaim)) << log.Text();
    EXPECT_EQ(ledger->order.size(), transactions + 2);
    EXPECT_EQ(log.Count("wheel onPurchaseComplete"), 2u);
}

// A cancelled purchase starts nothing and leaves the wheel waiting for a spin, ready to buy again.
TEST_F(WheelTest, ACancelledPurchaseLeavesThePaidWheelWaiting) {
    ServeFreeSpins(0, "");
    Wheel* wheel = Open(FreeRecord());
    ASSERT_NE(wheel, nullptr) << log.Text();
    auto* spin = wheel->_uiWheel._wheelSpinBtn.Get();
    store().ScriptPurchase(PurchaseAnswer::Cancel());
    ASSERT_TRUE(Tap(*spin));
    ASSERT_TRUE(SettlePosts()) << log.Text();
    StepSeconds(0.5f);
    EXPECT_EQ(wheel->stage(), Stage::WaitingSpin);
    EXPECT_FALSE(spin->PurchaseOnItsWay());
    EXPECT_TRUE(spin->CanClick());
    EXPECT_TRUE(spin->iapButton->enabled());
    EXPECT_EQ(redeemResults->wheelRedeemResult, nullptr);
}

}  // namespace
}  // namespace Quillamor::Wheel::Testing
