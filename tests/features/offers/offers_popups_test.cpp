#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/ui_renderer.h"
#include "tests/features/offers/offers_fixture.h"
#include "tests/support/digit_sum.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Offers::Testing {
namespace {

using Quillamor::UIs::UIPopupPiggyBank;
using quill::sdk::PurchaseFailureReason;
using PurchaseAnswer = quill::sdk::Answer<quill::sdk::NoData, PurchaseFailureReason>;

void SaveFrame(quill::engine::World& world, const char* name) {
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name);
}

// The pig for each saved amount, and the full-state effects only for a full pig.
TEST_F(OffersTest, ThePigShowsHowFullTheBankIs) {
    struct Case {
        const char* player;
        UIPopupPiggyBank::PigState state;
        const char* sprite;
    };
    const Case cases[] = {
        {"500", UIPopupPiggyBank::PigState::Normal, "piggy_bank_normal"},
        {"1000", UIPopupPiggyBank::PigState::Full, "piggy_bank_full"},
        {"0", UIPopupPiggyBank::PigState::Broke, "piggy_bank_empty"},
        {"-5", UIPopupPiggyBank::PigState::Normal, "piggy_bank_normal"},
        {"lots", UIPopupPiggyBank::PigState::Broke, "piggy_bank_empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        auto* pig = Open<UIPopupPiggyBank>(piggyTemplate, PiggyRecord(c.player, "1000"));
        ASSERT_NE(pig, nullptr) << log.Text();
        EXPECT_EQ(pig->CurState(), c.state);
        EXPECT_EQ(pig->_pigImg->sprite ? pig->_pigImg->sprite->name() : "", c.sprite);
        for (const auto& effect : pig->_fullStateEffectObjects) EXPECT_EQ(effect->activeSelf(), c.state == UIPopupPiggyBank::PigState::Full);
        EXPECT_EQ(pig->_chipAmountTxt->text, "250,000");
        EXPECT_EQ(pig->_vpAmountTxt->text, "50");
        if (c.state == UIPopupPiggyBank::PigState::Full) SaveFrame(world, "piggy_bank_full");
        pig->ManuallyClose();
        Step();
    }
}

// Breaking the bank: the server pays the savings out, the pig shows broken, both amounts "0",
// the button off and the popup still open. A cancelled purchase changes nothing.
TEST_F(OffersTest, APiggyPurchasePaysTheSavingsAndBreaksThePig) {
    const std::string before = ServerChips();
    auto* pig = Open<UIPopupPiggyBank>(piggyTemplate, PiggyRecord("250000", "5000000"));
    ASSERT_NE(pig, nullptr) << log.Text();
    ASSERT_TRUE(pig->_iapBuyBtn->gameObject()->activeSelf()) << log.Text();
    EXPECT_TRUE(pig->_iapBuyBtn->enabled());
    SaveFrame(world, "piggy_bank");
    quill::engine::Ref<Quillamor::UIs::UIPopupBase> open(pig);

    store().ScriptPurchase(PurchaseAnswer::Cancel());
    ASSERT_TRUE(Tap(*pig->_iapBuyBtn->gameObject()));
    ASSERT_TRUE(SettlePosts()) << log.Text();
    EXPECT_EQ(pig->CurState(), UIPopupPiggyBank::PigState::Normal);
    EXPECT_EQ(pig->_chipAmountTxt->text, "250,000");
    EXPECT_TRUE(pig->_iapBuyBtn->enabled());
    EXPECT_EQ(ServerChips(), before);

    ASSERT_TRUE(Tap(*pig->_iapBuyBtn->gameObject()));
    ASSERT_TRUE(SettlePosts()) << log.Text();
    ASSERT_TRUE(IsOpen(open));
    EXPECT_TRUE(log.Contains("Piggy Bank IAP success, product: quill.piggy.break")) << log.Text();
    EXPECT_EQ(pig->CurState(), UIPopupPiggyBank::PigState::Broke);
    EXPECT_EQ(pig->_chipAmountTxt->text, "0");
    EXPECT_EQ(pig->_vpAmountTxt->text, "0");
    EXPECT_FALSE(pig->_iapBuyBtn->enabled());
    EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "250000"));
    SaveFrame(world, "piggy_bank_broken");
}

// Nothing to break (0 coins, not a number) or no piggy-bank product: the buy button stays off.
TEST_F(OffersTest, APiggyBankWithNothingToSellLeavesTheButtonOff) {
    for (const char* chips : {"0", "none"}) {
        SCOPED_TRACE(chips);
        auto record = PiggyRecord("0", "1000");
        record->_piggyBankInfo->chipAmount = chips;
        auto* pig = Open<UIPopupPiggyBank>(piggyTemplate, record);
        ASSERT_NE(pig, nullptr);
        EXPECT_FALSE(pig->_iapBuyBtn->enabled());
        EXPECT_EQ(pig->_chipAmountTxt->text, "0");
        pig->ManuallyClose();
        Step();
    }
    catalogue->_gameProduct->piggyBank.clear();
    auto* pig = Open<UIPopupPiggyBank>(piggyTemplate, PiggyRecord("10", "1000"));
    ASSERT_NE(pig, nullptr);
    EXPECT_FALSE(pig->_iapBuyBtn->iapInfo.has_value());
    EXPECT_FALSE(pig->_iapBuyBtn->enabled());
    EXPECT_EQ(pig->_chipAmountTxt->text, "250,000");
}

// The revival package sells the first renew product: bought, it closes; refused, it logs and
// stays; with no renew product it opens without an offer.
TEST_F(OffersTest, TheRevivalPackageClosesWhenBoughtAndStaysWhenRefused) {
    const std::string before = ServerChips();
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupRevivalPackage>();
    auto* revival = Open<Quillamor::UIs::UIPopupRevivalPackage>(revivalTemplate, record);
    ASSERT_NE(revival, nullptr) << log.Text();
    quill::engine::Ref<Quillamor::UIs::UIPopupBase> open(revival);
    EXPECT_EQ(revival->txt_coinAmount->text, "50,000");
    SaveFrame(world, "revival_package");

    store().ScriptPurchase(PurchaseAnswer::Fail(PurchaseFailureReason::PaymentDeclined));
    ASSERT_TRUE(Tap(*revival->iAPButton->gameObject()));
    SettleFrames(5);
    ASSERT_TRUE(IsOpen(open));
    EXPECT_TRUE(log.Contains("RevivalPackage IAP fail, product: quill.revival.pack \nReason: PaymentDeclined")) << log.Text();

    ASSERT_TRUE(Tap(*revival->iAPButton->gameObject()));
    ASSERT_TRUE(SettlePosts()) << log.Text();
    Step();
    EXPECT_FALSE(IsOpen(open));
    EXPECT_TRUE(log.Contains("RevivalPackage IAP success, product: quill.revival.pack")) << log.Text();
    EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "50000"));

    catalogue->_gameProduct->renew.clear();
    log.Clear();
    revival = Open<Quillamor::UIs::UIPopupRevivalPackage>(revivalTemplate, record);
    ASSERT_NE(revival, nullptr);
    EXPECT_FALSE(revival->iapInfo.has_value());
    EXPECT_FALSE(revival->iAPButton->enabled());
    EXPECT_TRUE(log.Contains("RevivalPackage has no product")) << log.Text();
}

// Revival coins past the 32-bit range still show.
TEST_F(OffersTest, RevivalCoinsBeyondThirtyTwoBitsShow) {
    catalogue->_gameProduct->renew.front().assetAmount = "2147483648";
    auto* revival = Open<Quillamor::UIs::UIPopupRevivalPackage>(revivalTemplate, std::make_shared<Quillamor::Data::UIPopups::DataUIPopupRevivalPackage>());
    ASSERT_NE(revival, nullptr);
    EXPECT_EQ(revival->txt_coinAmount->text, "2,147,483,648");
}

}  // namespace
}  // namespace Quillamor::Offers::Testing
