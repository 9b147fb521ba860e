#include <gtest/gtest.h>

#include <string>

#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "platform/data/decimal.h"
#include "platform/device/game_window.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "server/state/stores.h"
#include "slot_room/bet/slot_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "tests/app/room_entry_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::App::Testing {
namespace {

using quill::data::Decimal;

UIOverlayBar& OverlayBar() {
    return *dynamic_cast<UIOverlayBar*>(Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->GetUIOverlayBar());
}

bool Shown(const quill::engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

quill::ui::Rect ScreenRect(const quill::engine::Component& c) {
    return c.gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
}

// The in-room bottom bar in the main scene against the stand-in server, with a real room loaded
// (its own lines-and-bet handler) and coins for many spins.
class InGameBottomBarTest : public RoomEntryTest {
protected:
    void SetUp() override {
        RoomEntryTest::SetUp();
        server.SetPlayerChips(Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId, "1000000");
    }

    UIOverlayBar_InGameBottomBar& Bar() { return *OverlayBar()._inGameBottomBar.Get(); }

    // The bar's three texts say what the room's handler holds.
    void ExpectTextsOfTheHandler() {
        const auto* handler = Quillamor::Mgrs::SlotMgr::Interaction();
        ASSERT_NE(handler, nullptr);
        const Decimal lines(handler->curLineCount());
        EXPECT_EQ(Bar()._lineCountTxt->text, lines.ToStringN(0));
        EXPECT_EQ(Bar()._betAmountTxt->text, handler->curBetAmount().ToStringN(0));
        EXPECT_EQ(Bar()._totalBetTxt->text, Decimal::Multiply(lines, handler->curBetAmount())->ToStringN(0));
    }

    bool TapPart(const std::string& path) {
        quill::engine::GameObject* part = Bar()._slotButtonsPos->Find("UIInGameSlotButtons/" + path);
        auto* button = part != nullptr ? part->GetComponent<quill::ui::Button>() : nullptr;
        return button != nullptr && quill::ui::Tap(*button);
    }
};

TEST_F(InGameBottomBarTest, InTheRoomTheBarShowsTheStakeAndTheSpinButtonAndInTheLobbyItHides) {
    EXPECT_FALSE(Shown(&Bar())) << "the lobby shows its own bottom bar";
    EXPECT_TRUE(Shown(OverlayBar()._lobbyBottomBar.Get()));
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    EXPECT_TRUE(Shown(&Bar()));
    EXPECT_FALSE(Shown(OverlayBar()._lobbyBottomBar.Get()));
    ASSERT_TRUE(Bar()._spinBtn && Bar()._lineCountTxt && Bar()._betAmountTxt && Bar()._totalBetTxt) << log.Text();
    EXPECT_TRUE(Shown(Bar()._spinBtn.Get()));
    EXPECT_EQ(Bar()._dimBtns.size(), 7u);
    ExpectTextsOfTheHandler();
    EXPECT_NE(Bar()._totalBetTxt->text, "0");

    // A bet changed on the bar refreshes its texts through the view handler.
    const std::string before = Bar()._betAmountTxt->text;
    ASSERT_TRUE(TapPart("Bet/IncreaseBet"));
    Step();
    EXPECT_NE(Bar()._betAmountTxt->text, before);
    ExpectTextsOfTheHandler();

    ASSERT_TRUE(LeaveRoom()) << log.Text();
    EXPECT_FALSE(Shown(&Bar()));
    EXPECT_TRUE(Shown(OverlayBar()._lobbyBottomBar.Get()));
}

TEST_F(InGameBottomBarTest, ATapOnTheSpinButtonSendsOneBetAndTheReelsSpin) {
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    server.ClearRequests();
    ASSERT_TRUE(quill::ui::Tap(*Bar()._spinBtn.Get())) << log.Text();
    Step();
    EXPECT_TRUE(SlotMachineMgr::IsMachineBusy()) << "the reels run";
    ASSERT_TRUE(StepUntil([] { return !SlotMachineMgr::IsMachineBusy() && Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount() == 0; },
                          3000))
        << log.Text();
    EXPECT_EQ(RequestCount("slot/api/101/game/bet/"), 1u);
}

// While auto-spin runs the spin button has the view handler darken the bar: the stake buttons
// go gray and take no tap, until it lightens them again.
TEST_F(InGameBottomBarTest, DarkenedStakeButtonsTakeNoTapUntilLightened) {
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    auto& views = *Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler.Get();
    const quill::engine::Color own = Bar()._dimImages.front()->color();
    views.DarkenButtons();
    const std::string bet = Bar()._betAmountTxt->text;
    EXPECT_FALSE(TapPart("Bet/IncreaseBet"));
    EXPECT_FALSE(TapPart("MaxBet"));
    EXPECT_EQ(Bar()._dimImages.front()->color(), (quill::engine::Color{own.r / 2, own.g / 2, own.b / 2, own.a}));
    Step();
    EXPECT_EQ(Bar()._betAmountTxt->text, bet);
    EXPECT_TRUE(quill::ui::Tap(*Bar()._spinBtn.Get())) << "the spin button stays live to stop the auto-spin";
    ASSERT_TRUE(StepUntil([] { return !SlotMachineMgr::IsMachineBusy(); }, 3000)) << log.Text();
    views.LightenButtons();
    EXPECT_EQ(Bar()._dimImages.front()->color(), own) << "back to its own look";
    EXPECT_TRUE(TapPart("Bet/IncreaseBet"));
}

// The room with the bar in a window on a virtual display: the bar along the bottom edge, the spin
// button in its middle within the screen, clear of the back button.
TEST_F(InGameBottomBarTest, TheRoomShowsTheBarInTheWindow) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    quill::render::FontLibrary fonts;
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    for (int frame = 0; frame < 30; ++frame) Step();
    quill::render::Frame room = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(room, "room_bottom_bar");
    desktop.window->Present(room);
    quill::test::SaveScreenshot(desktop.window->Capture(), "room_bottom_bar_window");
    const quill::ui::Rect spin = ScreenRect(*Bar()._spinBtn.Get());
    const quill::ui::Rect back = ScreenRect(*BackButton());
    EXPECT_GE(spin.min.y, 0);
    EXPECT_LT(spin.max().y, back.min.y) << "the spin button sits low, the back button high";
    EXPECT_NEAR(spin.center().x, static_cast<float>(room.width()) / 2, 2);
}

}  // namespace
}  // namespace Quillamor::App::Testing
