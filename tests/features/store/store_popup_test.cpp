#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "features/store/event_ui_popup_store_vip_item_select_btn.h"
#include "features/store/my_iap_button.h"
#include "features/store/ui_popup_store_deal_count_down_handler.h"
#include "platform/data/decimal.h"
#include "platform/engine/game_object.h"
#include "platform/ui/tap.h"
#include "tests/features/store/store_popup_fixture.h"

namespace Quillamor::Store::Testing {
namespace {

using Quillamor::Mgrs::PopUpUIType;
using StoreTab = UIs::UIPopupStore::StoreTab;
using PropsTab = UIs::UIPopupStore_PropsTab::PropsTab;

std::vector<MyIAPButton*> Packages(UIs::UIPopupStore& store) {
    return store.gameObject()->Find("Window/CoinsTab/Packages")->GetComponentsInChildren<MyIAPButton>(true);
}

// The store opens on the tab its type names; the switches show the others, whose packages were
// built once when it opened.
TEST_F(StorePopupTest, OpensOnItsTabAndTheSwitchesShowTabsBuiltOnceAtOpening) {
    const struct {
        PopUpUIType type;
        StoreTab first;
    } cases[] = {{PopUpUIType::Store, StoreTab::Coins}, {PopUpUIType::Store_VIPTab, StoreTab::Vip}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UIs::UIPopupStore* store = OpenStore(c.type);
        ASSERT_NE(store, nullptr) << log.Text();
        EXPECT_EQ(ShownTab(*store), c.first);
        const std::vector<MyIAPButton*> built = Packages(*store);
        ASSERT_EQ(built.size(), 5u);
        for (const char* tab : {"Window/PropsSwitch", "Window/CoinsSwitch", "Window/VipSwitch", "Window/CoinsSwitch"}) {
            ASSERT_TRUE(TapAt(*store, tab)) << tab << log.Text();
            EXPECT_EQ(Packages(*store), built) << "switching builds nothing";
        }
        EXPECT_EQ(ShownTab(*store), StoreTab::Coins);
        ASSERT_TRUE(TapAt(*store, "Window/Close"));
        Step();
    }
}

// Packages whose adminChoice reads "true" in any letter case come from the featured template and
// sparkle; the others are normal and never sparkle.
TEST_F(StorePopupTest, AdminChoiceInAnyCaseMakesAFeaturedSparklingPackage) {
    UIs::UIPopupStore* store = OpenStore();
    ASSERT_NE(store, nullptr) << log.Text();
    auto* coins = Tab<UIs::UIPopupStore_CoinsTab>(*store, StoreTab::Coins);
    const struct {
        const char* id;
        const char* adminChoice;
        bool featured;
    } cases[] = {{"quill.chip.small", "false", false}, {"quill.chip.large", "false", false}, {"quill.chip.huge", "true", true},
                 {"quill.chip.mega", "TRUE", true},    {"quill.chip.medium", "false", false}};
    const std::vector<MyIAPButton*> packages = Packages(*store);
    ASSERT_EQ(packages.size(), std::size(cases));
    std::vector<UIs::UIPopupStore_CoinsTab_BaseCoinItemPrefab*> sparkling;
    for (const auto& item : coins->_itemStarHandler->_starObjs) sparkling.push_back(item.Get());
    for (size_t i = 0; i < packages.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        EXPECT_EQ(packages[i]->productId(), cases[i].id);
        EXPECT_EQ(packages[i]->iapInfo->adminChoice, cases[i].adminChoice);
        EXPECT_EQ(packages[i]->gameObject()->name().starts_with("MyIAPButtonBig"), cases[i].featured) << packages[i]->gameObject()->name();
        EXPECT_EQ(std::count(sparkling.begin(), sparkling.end(), packages[i]), cases[i].featured ? 1 : 0);
    }
    EXPECT_EQ(coins->_itemLightingHandler->_lightingAnimators.size(), packages.size());
    // Every 2 s one featured package shows one sparkle, the one before going out; the normal ones
    // stay dark.
    for (int beat = 0; beat < 6; ++beat) {
        world.Step(UIs::UIPopupStore_CoinTab_ItemStarHandler::kPeriod);
        int lit = 0;
        for (size_t i = 0; i < packages.size(); ++i)
            for (const auto& star : packages[i]->_starEffectObjs) {
                if (!star->activeSelf()) continue;
                ++lit;
                EXPECT_TRUE(cases[i].featured) << cases[i].id;
            }
        EXPECT_EQ(lit, 1) << "beat " << beat;
    }
    Screenshot("store_coins_tab");
}

// The light: package 0 first, then every 5 s another package, never the one lit just before.
TEST_F(StorePopupTest, TheLightStartsAtTheFirstPackageAndNeverStaysOnOne) {
    UIs::UIPopupStore* store = OpenStore();
    ASSERT_NE(store, nullptr) << log.Text();
    auto& light = *Tab<UIs::UIPopupStore_CoinsTab>(*store, StoreTab::Coins)->_itemLightingHandler.Get();
    const std::vector<MyIAPButton*> packages = Packages(*store);
    EXPECT_EQ(light.LastIndex(), -1) << "nothing lit before the first beat";
    world.Step(UIs::UIPopupStore_CoinTab_ItemLightingHandler::kPeriod);
    EXPECT_EQ(light.LastIndex(), 0);
    EXPECT_TRUE(packages[0]->_lightAnimator->GetCurrentAnimatorStateInfo(0).IsName("OnShow"));
    EXPECT_NE(log.Text().find("Lighting _lastIndex : 0"), std::string::npos);
    std::set<int32_t> seen{0};
    for (int beat = 0; beat < 40; ++beat) {
        const int32_t before = light.LastIndex();
        world.Step(UIs::UIPopupStore_CoinTab_ItemLightingHandler::kPeriod);
        ASSERT_NE(light.LastIndex(), before) << "beat " << beat;
        seen.insert(light.LastIndex());
        EXPECT_TRUE(packages[static_cast<size_t>(light.LastIndex())]->_lightAnimator->GetCurrentAnimatorStateInfo(0).IsName("OnShow"));
    }
    EXPECT_EQ(seen.size(), packages.size());
}

// A single package has no other to light: it is lit again at every beat.
TEST_F(StorePopupTest, ASinglePackageIsLitAgainAtEveryBeat) {
    catalogue->_gameProduct->chip.resize(1);
    UIs::UIPopupStore* store = OpenStore();
    ASSERT_NE(store, nullptr) << log.Text();
    auto& light = *Tab<UIs::UIPopupStore_CoinsTab>(*store, StoreTab::Coins)->_itemLightingHandler.Get();
    auto* package = Packages(*store).at(0);
    for (int beat = 0; beat < 3; ++beat) {
        world.Step(UIs::UIPopupStore_CoinTab_ItemLightingHandler::kPeriod - 1.5f);
        EXPECT_FALSE(package->_lightAnimator->GetCurrentAnimatorStateInfo(0).IsName("OnShow"));
        world.Step(1.5f);
        EXPECT_EQ(light.LastIndex(), 0);
        EXPECT_TRUE(package->_lightAnimator->GetCurrentAnimatorStateInfo(0).IsName("OnShow"));
    }
}

// The props tab opens on the reward panel with slot 0 of each panel highlighted; the panel
// switches and a slot's tap move what shows.
TEST_F(StorePopupTest, PropsPanelsSwitchAndASlotTapMovesTheHighlight) {
    UIs::UIPopupStore* store = OpenStore();
    ASSERT_NE(store, nullptr) << log.Text();
    ASSERT_TRUE(TapAt(*store, "Window/PropsSwitch"));
    auto& props = *Tab<UIs::UIPopupStore_PropsTab>(*store, StoreTab::Props);
    ASSERT_EQ(props._rewardSlotInstances.size(), 3u);
    ASSERT_EQ(props._expSlotInstances.size(), 3u);
    auto highlighted = [&](const std::vector<quill::engine::Ref<UIs::UIPopupStore_PropsTab::Slot>>& slots) {
        std::vector<int> at;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->_slotBgImg->sprite == props._propSlotBgHighlightSprite) at.push_back(static_cast<int>(i));
        return at;
    };
    auto panelShown = [&](PropsTab tab) { return props._propsTabPanel[static_cast<size_t>(tab)]->activeSelf(); };
    auto tint = [](const quill::engine::Ref<quill::ui::Button>& b) { return b->gameObject()->GetComponent<quill::ui::Image>()->color().r; };
    EXPECT_TRUE(panelShown(PropsTab::PropsReward));
    EXPECT_FALSE(panelShown(PropsTab::PropsExp));
    EXPECT_EQ(highlighted(props._rewardSlotInstances), std::vector<int>{0});
    EXPECT_EQ(highlighted(props._expSlotInstances), std::vector<int>{0});
    EXPECT_EQ(props._curRewardDescBufferFactorText->text, "1");
    EXPECT_EQ((std::vector<float>{tint(props._switchRewardPanelBtn), tint(props._switchExpPanelBtn)}), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(props._rewardSlotInstances[1]->_factorImg->sprite, props._bufferFactorSprites[1]);
    EXPECT_EQ(props._expSlotInstances[2]->_titleImg->sprite, props._expBufferTitleSprite);
    Screenshot("store_props_tab");

    ASSERT_TRUE(quill::ui::Tap(*props._rewardSlotInstances[2]->GetComponent<quill::ui::Button>()));
    EXPECT_EQ(highlighted(props._rewardSlotInstances), std::vector<int>{2});
    EXPECT_EQ(props._curRewardDescBufferFactorText->text, "2");
    EXPECT_EQ(highlighted(props._expSlotInstances), std::vector<int>{0}) << "the other panel keeps its own";

    ASSERT_TRUE(TapAt(*store, "Window/PropsTab/ExpSwitch"));
    EXPECT_TRUE(panelShown(PropsTab::PropsExp));
    EXPECT_FALSE(panelShown(PropsTab::PropsReward));
    EXPECT_EQ((std::vector<float>{tint(props._switchRewardPanelBtn), tint(props._switchExpPanelBtn)}), (std::vector<float>{1.0f, 0.5f}));
    ASSERT_TRUE(quill::ui::Tap(*props._expSlotInstances[1]->GetComponent<quill::ui::Button>()));
    EXPECT_EQ(highlighted(props._expSlotInstances), std::vector<int>{1});
    EXPECT_EQ(props._curExpDescBufferFactorText->text, "1.5");
}

// Lists longer than the factor pictures leave the extra slots without one; empty lists build the
// tab with nothing highlighted.
TEST_F(StorePopupTest, ExtraSlotsGetNoFactorPictureAndEmptyListsBuildAnEmptyPanel) {
    auto& products = *catalogue->_gameProduct;
    products.propsReward.push_back(products.propsReward[0]);
    products.propsExp.clear();
    UIs::UIPopupStore* store = OpenStore();
    ASSERT_NE(store, nullptr) << log.Text();
    auto& props = *Tab<UIs::UIPopupStore_PropsTab>(*store, StoreTab::Props);
    ASSERT_EQ(props._rewardSlotInstances.size(), 4u);
    ASSERT_EQ(props._bufferFactorSprites.size(), 3u);
    EXPECT_EQ(props._rewardSlotInstances[3]->_cashedData._factorSprite, nullptr);
    EXPECT_FALSE(props._rewardSlotInstances[3]->_factorImg->gameObject()->activeSelf());
    EXPECT_TRUE(props._rewardSlotInstances[2]->_factorImg->gameObject()->activeSelf());
    EXPECT_TRUE(props._expSlotInstances.empty());
    EXPECT_EQ(props._curExpDescBufferFactorText->text, "");
    props.SelectPropsBuffer(0, PropsTab::PropsExp);  // nothing to highlight, nothing fails
    EXPECT_EQ(props._curExpBufferHighLightIndex, 0);
}

// VIP amounts come from the product names; the items show them with their purchase.
TEST_F(StorePopupTest, VipItemsShowTheAmountsOfTheirNames) {
    const struct {
        const char* name;
        const char* amount;
    } names[] = {{"1,000 VIP Point", "1,000"}, {"  5,000 vip point ", "5,000"}, {"VIPPOINT", ""}, {"2 VipPoint VipPoint", "2"}};
    for (const auto& n : names) EXPECT_EQ(Events::EventUIPopupStore_VIPItemSelectBtn::VipAmountOf(n.name), n.amount) << n.name;

    UIs::UIPopupStore* store = OpenStore(PopUpUIType::Store_VIPTab);
    ASSERT_NE(store, nullptr) << log.Text();
    auto& vip = *Tab<UIs::UIPopupStore_VipTab>(*store, StoreTab::Vip);
    ASSERT_EQ(vip._vipItemsInstances.size(), 3u);
    const std::vector<std::string> amounts = {"1,000", "5,000", "20,000"};
    for (size_t i = 0; i < amounts.size(); ++i) {
        auto& item = *vip._vipItemsInstances[i].Get();
        EXPECT_EQ(item._vipPtAmtTxt->text, amounts[i]);
        EXPECT_EQ(item._bufferIndex, static_cast<int32_t>(i));
        EXPECT_EQ(item.iapBtn->productId(), catalogue->_gameProduct->vip[i].id);
        EXPECT_FALSE(item.iapBtn->priceText->text.empty());
    }
    EXPECT_EQ(vip._storePopup.Get(), store);
    Screenshot("store_vip_tab");
}

// The badges show the VIP level's and the next one's, clamped to the badges there are.
TEST_F(StorePopupTest, VipBadgesShowTheLevelAndTheNextClampedToTheBadges) {
    const struct {
        const char* level;
        size_t current, next;
    } cases[] = {{"0", 0, 0}, {"1", 0, 1}, {"3", 2, 2}, {"7", 2, 2}, {"gold", 0, 0}, {"-4", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        playerInfo->_playerInfo->currentVipLevelNumber = c.level;
        UIs::UIPopupStore* store = OpenStore(PopUpUIType::Store_VIPTab);
        ASSERT_NE(store, nullptr) << log.Text();
        auto& vip = *Tab<UIs::UIPopupStore_VipTab>(*store, StoreTab::Vip);
        EXPECT_EQ(vip._currentVIPHeadBorder->sprite, badges[c.current]);
        EXPECT_EQ(vip._nextVIPHeadBorder->sprite, badges[c.next]);
        EXPECT_TRUE(vip._currentVIPHeadBorder->gameObject()->activeSelf());
        ASSERT_TRUE(TapAt(*store, "Window/Close"));
        Step();
    }
    Mgrs::PlayerMgr::instance()->_vipIconSprite.clear();
    UIs::UIPopupStore* store = OpenStore(PopUpUIType::Store_VIPTab);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(Tab<UIs::UIPopupStore_VipTab>(*store, StoreTab::Vip)->_nextVIPHeadBorder->gameObject()->activeSelf()) << "no badges";
}

// The benefit button opens the benefits over the store with the highlight on the player's row:
// the first below level 1, the last past the last.
TEST_F(StorePopupTest, TheBenefitHighlightSitsOnThePlayersVipRow) {
    const struct {
        const char* level;
        size_t row;
    } cases[] = {{"0", 0}, {"1", 0}, {"3", 2}, {"5", 4}, {"12", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        playerInfo->_playerInfo->currentVipLevelNumber = c.level;
        UIs::UIPopupStore* store = OpenStore(PopUpUIType::Store_VIPTab);
        ASSERT_NE(store, nullptr) << log.Text();
        ASSERT_TRUE(TapAt(*store, "Window/VipTab/Benefits"));
        auto* benefits = dynamic_cast<UIs::UIPopupStore_VIPTab_VIPBenefit*>(popups->CurrentPopup());
        ASSERT_NE(benefits, nullptr) << log.Text();
        EXPECT_TRUE(benefits->_highLightImg->gameObject()->activeSelf());
        const auto at = benefits->_highLightImg->gameObject()->position();
        const auto row = benefits->_highLightRefPoints[c.row]->position();
        EXPECT_NEAR(at.x, row.x, 0.5);
        EXPECT_NEAR(at.y, row.y, 0.5);
        if (std::string(c.level) == "3") Screenshot("store_vip_benefit");
        ASSERT_TRUE(TapAt(*benefits, "Window/Close"));
        Step();
        ASSERT_TRUE(TapAt(*store, "Window/Close"));
        Step();
    }
}

// The deal shows its coins, half of them as the regular amount, its VIP points and its product's
// purchase; a product the catalogue does not hold leaves the button unbound (and hidden).
TEST_F(StorePopupTest, TheDealShowsItsAmountsAndBuysItsProduct) {
    auto* deal = Open<UIs::UIPopupStoreDeal>(PopUpUIType::StoreDeal);
    ASSERT_NE(deal, nullptr) << log.Text();
    EXPECT_EQ(deal->_curCoinAmtTxt->text, "2,000,000");
    EXPECT_EQ(deal->_originalCoinAmtTxt->text, "1,000,000");
    EXPECT_EQ(deal->_VIPPointAmtTxt->text, "+  60 VIP POINTS");
    EXPECT_EQ(deal->_apiBuyBtn->productId(), "quill.special.sale");
    EXPECT_TRUE(deal->_apiBuyBtn->gameObject()->activeSelf());
    world.Step(1.0f);
    Screenshot("store_deal");
    ASSERT_TRUE(TapAt(*deal, "Window/Close"));
    Step();

    sale->_specialPromotionlInfo->special.id = "quill.sale.gone";
    sale->_specialPromotionlInfo->special.chipsAmount = "1234567";
    sale->_specialPromotionlInfo->special.vpAmount = "not a number";
    deal = Open<UIs::UIPopupStoreDeal>(PopUpUIType::StoreDeal);
    ASSERT_NE(deal, nullptr) << log.Text();
    EXPECT_EQ(deal->_curCoinAmtTxt->text, "1,234,567");
    EXPECT_EQ(deal->_originalCoinAmtTxt->text, "617,284") << "half, rounded as N0 rounds";
    EXPECT_EQ(deal->_VIPPointAmtTxt->text, "+  0 VIP POINTS");
    EXPECT_FALSE(deal->_apiBuyBtn->iapInfo.has_value());
}

// The countdown shows days with one digit or more, the rest with two; the sale's end leaves it.
TEST_F(StorePopupTest, TheDealCountdownShowsDaysAndTwoDigitTimes) {
    auto* deal = Open<UIs::UIPopupStoreDeal>(PopUpUIType::StoreDeal);
    ASSERT_NE(deal, nullptr) << log.Text();
    auto* countdown = deal->gameObject()->GetComponentInChildren<UIs::UIPopupStoreDeal_CountDownHandler>();
    ASSERT_NE(countdown, nullptr);
    auto shown = [&] {
        return std::vector<std::string>{countdown->_dayTxt->text, countdown->_hourTxt->text, countdown->_minsTxt->text, countdown->_secTxt->text};
    };
    EXPECT_EQ(shown()[0], "1") << "the stand-in's sale ends in 48 hours";
    const struct {
        std::vector<int32_t> numbers;
        std::vector<std::string> texts;
    } cases[] = {{{0, 5, 7, 9}, {"0", "05", "07", "09"}}, {{12, 23, 59, 0}, {"12", "23", "59", "00"}}, {{}, {"12", "23", "59", "00"}}};
    for (const auto& c : cases) {
        sale->_countDownCBWithIntArry(c.numbers, !c.numbers.empty());
        EXPECT_EQ(shown(), c.texts);
    }
    ASSERT_TRUE(TapAt(*deal, "Window/Close"));
    Step();
    EXPECT_TRUE(sale->_countDownCBWithIntArry.empty()) << "the closed deal hears no more";
}

// A coin package bought in the store: the purchase goes through the stand-in store and server,
// the popup stays open and the player's balance is fetched once.
TEST_F(StorePopupTest, APackageBoughtInTheStoreLeavesItOpenAndRefreshesTheBalanceOnce) {
    UIs::UIPopupStore* store = OpenStore();
    ASSERT_NE(store, nullptr) << log.Text();
    MyIAPButton* package = Packages(*store).at(0);
    int heard = 0;
    package->onPurchaseComplete += [&heard](const quill::sdk::Product&) { ++heard; };
    const std::string before = StoredChips();
    const size_t playerRequests = PlayerInfoRequests();
    ASSERT_TRUE(quill::ui::Tap(*package->GetComponent<quill::ui::Button>())) << log.Text();
    ASSERT_TRUE(SettlePosts()) << log.Text();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ReceiptPosts(), 1u);
    EXPECT_EQ(PlayerInfoRequests(), playerRequests + 1);
    EXPECT_EQ(quill::data::Decimal::Subtract(*quill::data::Decimal::Parse(StoredChips()), *quill::data::Decimal::Parse(before)),
              quill::data::Decimal(100000));
    EXPECT_EQ(popups->CurrentPopup(), store);
    EXPECT_TRUE(store->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace Quillamor::Store::Testing
