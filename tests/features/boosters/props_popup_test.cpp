#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/boosters/event_ui_popup_props_toggle_panel_btn.h"
#include "tests/features/boosters/props_popup_fixture.h"

namespace Quillamor::Boosters::Testing {
namespace {

constexpr auto kWhite = Quillamor::UIs::kPropsWhite;
constexpr auto kGrey = Quillamor::UIs::kPropsGrey;

// What a slot shows, read off its displays, texts and pictures.
struct SlotLook {
    std::string amount;
    std::string display;  // "stock", "out", "using" or a mix
    std::string face;     // the use button's picture
    bool grey;
    bool operator==(const SlotLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SlotLook& l) {
    return out << "{" << l.amount << " " << l.display << " " << l.face << (l.grey ? " grey" : " white") << "}";
}

SlotLook LookOf(const Quillamor::UIs::UIPopupProps::Slot& slot) {
    std::string display;
    if (slot._hasStockDisplay->activeSelf()) display += "stock";
    if (slot._outOfStockDisplay->activeSelf()) display += "out";
    if (slot._isUsingDisplay->activeSelf()) display += "using";
    const auto& face = slot._useButton->_usedButtonImg->sprite;
    return {slot._propAmount->text, display, face ? face->name() : "<none>", slot._slotBgImg->color() == kGrey};
}

// Owned 2, 0 and 5 with the second running, and a reward booster running with none owned: each
// slot shows its stock or its countdown, the face of what its button does, and a grey background
// when it cannot be used again.
TEST_F(PropsPopupTest, SlotsShowStockRunningBoostersAndTheirButtonFaces) {
    HoldExp({2, 1, 5});
    server.SetHolding(kPlayerId, "REWARDITEM02", 1);
    StartAtServer("EXPITEM02");
    StartAtServer("REWARDITEM02");
    RefreshStores();
    OpenPopup();

    EXPECT_EQ(popup->_curPopupUIPropsType, Kind::ExpBuff) << "the popup opens on the experience panel";
    EXPECT_TRUE(Shown(popup->_expBuffPanel));
    EXPECT_FALSE(Shown(popup->_rewardBuffPanel));
    const struct {
        Kind kind;
        int index;
        SlotLook look;
    } cases[] = {
        {Kind::ExpBuff, 0, {"2", "stock", "props_btn_use", false}},
        {Kind::ExpBuff, 1, {"0", "using", "props_btn_cancel", true}},
        {Kind::ExpBuff, 2, {"5", "stock", "props_btn_use", false}},
        {Kind::RewardBuff, 0, {"0", "out", "props_btn_buy", true}},
        {Kind::RewardBuff, 1, {"0", "using", "props_btn_cancel", true}},
        {Kind::RewardBuff, 2, {"0", "out", "props_btn_buy", true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CodeAt(c.kind, c.index));
        const Popup::Slot& slot = *Slots(c.kind).at(static_cast<size_t>(c.index));
        EXPECT_EQ(LookOf(slot), c.look);
        EXPECT_EQ(slot._useButton->isOutOfStock, c.look.face == "props_btn_buy");
        EXPECT_EQ(slot._factorImg->sprite, popup->_bufferFactorSprites[static_cast<size_t>(c.index)]);
    }
    Step();
    EXPECT_NE(TextOf(Slots(Kind::ExpBuff)[1]->_isUsingCountDownTxt), "");
    EXPECT_EQ(TextOf(popup->_expCountDownText), TextOf(Slots(Kind::ExpBuff)[1]->_isUsingCountDownTxt));
    EXPECT_EQ(TextOf(popup->_rewardCountDownText), "00 : 15 : 00");
    EXPECT_EQ(popup->_curExpDescBufferFactorText->text, "1") << "each panel selects its first slot";
    EXPECT_EQ(Slots(Kind::ExpBuff)[0]->_slotBgImg->sprite, popup->_propSlotBgHighlightSprite);
    EXPECT_TRUE(log.Contains("isUsing EXPITEM02 True"));
    EXPECT_TRUE(log.Contains("isUsing EXPITEM01 False"));
}

// The panel switches show one panel each and tint the other's switch; a tap on a slot selects it
// and shows its description.
TEST_F(PropsPopupTest, SwitchesShowAPanelAndSlotsTakeTheSelection) {
    OpenPopup();
    auto* rewardSwitch = popup->_switchRewardPanelBtn->gameObject()->GetComponent<Quillamor::Events::EventUIPopupProps_TogglePanelBtn>();
    ASSERT_TRUE(Tap(*rewardSwitch));
    EXPECT_TRUE(Shown(popup->_rewardBuffPanel));
    EXPECT_FALSE(Shown(popup->_expBuffPanel));
    EXPECT_EQ(popup->_switchRewardPanelBtn->targetGraphic->color(), kGrey);
    EXPECT_EQ(popup->_switchExpPanelBtn->targetGraphic->color(), kWhite);
    Step();  // the panel's slots take taps from its first frame shown
    ASSERT_TRUE(Tap(*Slots(Kind::RewardBuff)[2]));
    EXPECT_EQ(popup->_curRewardBufferHighLightIndex, 2);
    EXPECT_EQ(popup->_curRewardDescBufferFactorText->text, "2");
    EXPECT_EQ(Slots(Kind::RewardBuff)[0]->_slotBgImg->sprite, popup->_propSlotBgNormalSprite);
    EXPECT_EQ(Slots(Kind::RewardBuff)[2]->_slotBgImg->sprite, popup->_propSlotBgHighlightSprite);
    popup->Refresh();
    EXPECT_EQ(popup->_curPopupUIPropsType, Kind::RewardBuff) << "a refresh keeps the panel shown";
}

// A use runs the four steps in order and spends one booster, which then counts down in its slot
// and its panel; the cancel runs its own four and stops it.
TEST_F(PropsPopupTest, UseAndCancelRunTheirFlowsEndToEnd) {
    HoldExp({0, 0, 3});
    RefreshStores();
    OpenPopup();
    server.ClearRequests();
    ASSERT_TRUE(UseAndWait(2)) << log.Text();
    std::vector<std::string> order;
    for (const auto& request : server.Requests()) order.push_back(request.method + " " + request.path);
    EXPECT_EQ(order, (std::vector<std::string>{"POST " + Path("slot/api/player/asset/used/"), "GET " + Path("slot/api/player/"),
                                               "GET " + Path("slot/api/player/usedasset/")}));
    EXPECT_EQ(server.Requests().front().body, R"({"item":"EXPITEM03"})");
    EXPECT_EQ(LookOf(*Slots(Kind::ExpBuff)[2]), (SlotLook{"2", "using", "props_btn_cancel", true}));
    EXPECT_EQ(popup->_curExpBufferUseIndex, 2);
    Advance(1000);
    // The server's clock may tick once between starting the booster and the reply being read.
    const std::string countdown = TextOf(popup->_expCountDownText);
    EXPECT_TRUE(countdown == "00 : 29 : 59" || countdown == "00 : 29 : 58") << countdown;
    EXPECT_EQ(TextOf(Slots(Kind::ExpBuff)[2]->_isUsingCountDownTxt), countdown);
    EXPECT_TRUE(popup->_expCountDownText->_countDownBgImage->gameObject()->activeSelf());

    server.ClearRequests();
    ASSERT_TRUE(UseAndWait(2)) << log.Text();
    order.clear();
    for (const auto& request : server.Requests()) order.push_back(request.method + " " + request.path);
    EXPECT_EQ(order, (std::vector<std::string>{"PUT " + Path("slot/api/player/asset/cancel/"), "GET " + Path("slot/api/player/"),
                                               "GET " + Path("slot/api/player/usedasset/")}));
    EXPECT_EQ(LookOf(*Slots(Kind::ExpBuff)[2]), (SlotLook{"2", "stock", "props_btn_use", false}));
    EXPECT_EQ(TextOf(popup->_expCountDownText), "");
    EXPECT_FALSE(popup->_expCountDownText->_countDownBgImage->gameObject()->activeSelf());
}

// A second tap while the flow runs is ignored: one booster spent, one request sent.
TEST_F(PropsPopupTest, ASecondTapWhileTheFlowRunsIsIgnored) {
    HoldExp({5, 0, 0});
    RefreshStores();
    OpenPopup();
    server.ClearRequests();
    auto* button = Slots(Kind::ExpBuff)[0]->_useButton.Get();
    ASSERT_TRUE(Tap(*button));
    ASSERT_TRUE(Tap(*button));
    Step();
    ASSERT_TRUE(Tap(*button));
    ASSERT_TRUE(StepUntil([&] { return log.Contains("OnClickUseBtnCB"); })) << log.Text();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(Sent("slot/api/player/asset/used/"), 1u);
    EXPECT_EQ(log.Count("OnClickUseBtnCB"), 1u);
    EXPECT_EQ(LookOf(*Slots(Kind::ExpBuff)[0]), (SlotLook{"4", "using", "props_btn_cancel", true}));
}

// With none owned the button only logs; a button whose index lies past the catalogue list logs an
// error; neither sends anything.
TEST_F(PropsPopupTest, OutOfStockAndUnknownSlotsSendNothing) {
    HoldExp({0, 1, 0});
    RefreshStores();
    OpenPopup();
    server.ClearRequests();
    ASSERT_TRUE(Tap(*Slots(Kind::ExpBuff)[0]->_useButton.Get()));
    EXPECT_TRUE(log.Contains("out of stock"));
    auto* stray = Slots(Kind::ExpBuff)[1]->_useButton.Get();
    stray->_bufferIndex = 7;
    ASSERT_TRUE(Tap(*stray));
    EXPECT_TRUE(log.Contains("No catalogue booster at slot 7")) << log.Text();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(Sent("slot/api/player/asset/used/"), 0u);
}

// A booster running out while the popup shows empties both its countdowns and rebuilds the panels
// once, the slot showing its stock again.
TEST_F(PropsPopupTest, ABoosterEndingRebuildsThePanelsOnce) {
    server.SetBoosterLength("EXPITEM01", 2);
    HoldExp({2, 0, 0});
    StartAtServer("EXPITEM01");
    RefreshStores();
    OpenPopup();
    Advance(500);
    EXPECT_EQ(TextOf(Slots(Kind::ExpBuff)[0]->_isUsingCountDownTxt), "00 : 00 : 01");
    const size_t entries = log.Count("CleanUpBeforeExit") + log.Count("OnEnter");
    Advance(2000);
    EXPECT_EQ(log.Count("CleanUpBeforeExit") + log.Count("OnEnter"), entries + 1) << log.Text();
    EXPECT_EQ(TextOf(popup->_expCountDownText), "");
    Step();
    ASSERT_EQ(Slots(Kind::ExpBuff).size(), 3u);
    EXPECT_EQ(LookOf(*Slots(Kind::ExpBuff)[0]), (SlotLook{"1", "stock", "props_btn_use", false}));
    Advance(1000);
    EXPECT_EQ(log.Count("CleanUpBeforeExit") + log.Count("OnEnter"), entries + 1) << "the end comes once";
}

// A closed popup leaves the running boosters without its callbacks: the end calls nothing of it.
TEST_F(PropsPopupTest, AClosedPopupHearsNothingOfTheBoosters) {
    server.SetBoosterLength("EXPITEM01", 2);
    HoldExp({1, 0, 0});
    StartAtServer("EXPITEM01");
    RefreshStores();
    OpenPopup();
    popup->ManuallyClose();
    Step();
    EXPECT_FALSE(popup);
    for (const auto& record : usedAssets->_usedAssetInfo->usedAsset) {
        EXPECT_TRUE(record.onUpdateDelegate.empty());
        EXPECT_TRUE(record.onEndDelegate.empty());
    }
    const size_t entries = log.Count("OnEnter");
    Advance(3000);
    EXPECT_EQ(log.Count("OnEnter"), entries);
}

// A catalogue list longer than the pictures gives its extra slots none; an empty list an empty
// panel with nothing selected.
TEST_F(PropsPopupTest, ListsLongerThanThePicturesOrEmpty) {
    auto extra = catalogue->_gameProduct->propsExp.back();
    extra.assetTypeCode = "EXPITEM04";
    extra.factor = "x4 EXP";
    catalogue->_gameProduct->propsExp.push_back(extra);
    catalogue->_gameProduct->propsReward.clear();
    OpenPopup();
    const auto slots = Slots(Kind::ExpBuff);
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[3]->_factorImg->sprite, nullptr);
    EXPECT_FALSE(slots[3]->_factorImg->gameObject()->activeSelf());
    EXPECT_TRUE(slots[2]->_factorImg->gameObject()->activeSelf());
    EXPECT_TRUE(Slots(Kind::RewardBuff).empty());
    EXPECT_EQ(popup->_curRewardDescBufferFactorText->text, "");
    popup->SelectPropsBuffer(0, Kind::RewardBuff);
    EXPECT_EQ(popup->_curRewardBufferHighLightIndex, 0);
}

// The countdown: whole hours, however many, minutes and seconds; nothing left hides it.
TEST(PropsCountDownText, ShowsHoursMinutesAndSecondsOrNothing) {
    quill::engine::World world;
    auto* object = world.CreateObject("CountDown");
    auto* countDown = object->AddComponent<Quillamor::UIs::UIPopupProps_UsedAssetEffectCountDownText>();
    countDown->_countDownTxt = world.CreateObject("Text", object)->AddComponent<quill::ui::Text>();
    countDown->_countDownBgImage = world.CreateObject("Bg", object)->AddComponent<quill::ui::Image>();
    const struct {
        double ms;
        const char* text;
    } cases[] = {
        {3'723'000, "01 : 02 : 03"}, {3'723'999, "01 : 02 : 03"}, {30 * 3'600'000.0, "30 : 00 : 00"},
        {100 * 3'600'000.0, "100 : 00 : 00"}, {0, ""}, {-5, ""},
    };
    for (const auto& c : cases) {
        countDown->onUpdateCountDownTxt(c.ms);
        EXPECT_EQ(countDown->_countDownTxt->text, c.text) << c.ms;
        EXPECT_EQ(countDown->_countDownBgImage->gameObject()->activeSelf(), *c.text != '\0') << c.ms;
    }
    countDown->onUpdateCountDownTxt(60'000);
    countDown->onEndCountDownTxt();
    EXPECT_EQ(countDown->_countDownTxt->text, "");
    EXPECT_FALSE(countDown->_countDownBgImage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Quillamor::Boosters::Testing
