#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/popups/event_popup_confirm_button.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "platform/data/decimal.h"
#include "platform/device/game_window.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "server/state/stores.h"
#include "slot_room/bet/slot_mgr.h"
#include "server/ties/slot_machine_state.h"
#include "slot_room/buttons/event_ui_game_slot_spin_btn.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "tests/app/in_game_bottom_bar_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::App::Testing {
namespace {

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

    // A bet changed on the bar refreshes its texts through the view handler, and both win
    // counters read "0" at once.
    const std::string before = Bar()._betAmountTxt->text;
    Bar()._totalWinTxt->SetText("1200");
    Bar()._totalWinTxtForFreeSpin->SetText("300");
    ASSERT_TRUE(TapPart("Bet/IncreaseBet"));
    Step();
    EXPECT_NE(Bar()._betAmountTxt->text, before) << log.Text();
    ExpectTextsOfTheHandler();
    EXPECT_EQ(Bar()._totalWinTxt->GetText(), "0");
    EXPECT_EQ(Bar()._totalWinTxtForFreeSpin->GetText(), "0");
    EXPECT_EQ(Bar()._totalWinTxt->_countingTxt->text, "0");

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

using Reels = std::vector<std::vector<std::string>>;
const Reels kThreeScatters = {{"s1", "1", "2"}, {"3", "s1", "4"}, {"5", "6", "s1"}, {"2", "3", "4"}, {"6", "1", "2"}};
const Reels kLosing = {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "4", "5"}, {"6", "7", "8"}, {"1", "2", "3"}};

using Look = UIOverlayBar_InGameBottomBar::InGameBottomBaState;

// The player closes each popup that waits for a tap (the free-spin award).
void ConfirmOpenPopups() {
    for (auto* confirm : quill::engine::World::Current().FindObjectsOfType<Quillamor::Events::EventPopupConfirmButton>())
        if (auto* button = confirm->GetComponent<quill::ui::Button>(); button != nullptr && confirm->gameObject()->activeInHierarchy())
            quill::ui::Tap(*button);
}

// What the bar shows of one look, read off its parts.
struct Shows {
    Look state;
    bool totalBet, totalWin, freeSpinTotal, freeSpinEffect, normalEffect, shine, consoleMachine;
    std::string console, background;
    friend bool operator==(const Shows&, const Shows&) = default;
};

Shows Read(UIOverlayBar_InGameBottomBar& bar) {
    auto& c = bar._config;
    return {bar._curBtnState,
            Shown(bar._totalBetTxt.Get()),
            Shown(bar._totalWinTxt.Get()),
            Shown(bar._totalWinTxtForFreeSpin.Get()),
            c._freeSpinEffectObjs.front()->activeInHierarchy(),
            c._normalSpinEffectObjs.front()->activeInHierarchy(),
            Shown(c._middleConsoleShinningImg.Get()),
            c._middleConsoleAnimatorFreeSpin->enabled(),
            bar._middleConsoleImg->sprite->name(),
            bar._bottomBarBgImg->sprite->name()};
}

const Shows kNormalLook{Look::None, true, true, false, false, true, false, false, "ingame_console_normal", "ingame_bar_bg_normal"};
const Shows kFreeSpinLook{Look::FreeSpinHold, false, false, true, true, false, true, true, "ingame_console_free_spin",
                          "ingame_bar_bg_free_spin"};

// Three scatters award three free spins: the bar takes the free-spin look from the frame after the
// series starts until the frame after it ends, and the normal look again after it, each look
// whole; the free-spin total counts the series' wins.
TEST_F(InGameBottomBarTest, TheFreeSpinLookLastsTheWholeSeriesAndTheNormalLookReturns) {
    server.OrderSpinReels(kThreeScatters);
    for (int i = 0; i < 3; ++i) server.OrderSpinReels(kLosing);
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    EXPECT_EQ(Read(Bar()), kNormalLook) << "the editor's look stands before any series";
    server.ClearRequests();
    ASSERT_TRUE(quill::ui::Tap(*Bar()._spinBtn.Get())) << log.Text();
    const auto* machine = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ISlotMachineState>();
    ASSERT_NE(machine, nullptr);
    std::vector<Shows> looks{Read(Bar())};
    bool wasFreeSpin = false, wasFreeSpinBefore = false, saved = false;
    int mismatches = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The bar reads the flag in its Update, which may come before or after the machine's
            // work of a frame, so its look follows the flag of the last two frames.
            const Shows now = Read(Bar());
            const bool freeSpin = machine->IsFreeSpin();
            const auto lookOf = [](bool free) { return free ? Look::FreeSpinHold : Look::None; };
            if (now.state != lookOf(freeSpin) && now.state != lookOf(wasFreeSpin) && now.state != lookOf(wasFreeSpinBefore))
                ++mismatches;
            if (!(now == looks.back())) looks.push_back(now);
            if (now == kFreeSpinLook && !saved) {
                quill::render::FontLibrary fonts;
                quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "room_bottom_bar_free_spins");
                saved = true;
            }
            ConfirmOpenPopups();  // a tap may end the series at once
            wasFreeSpinBefore = std::exchange(wasFreeSpin, machine->IsFreeSpin());
            return Bets() == 4 && !SlotMachineMgr::IsMachineBusy() && !machine->IsFreeSpin() &&
                   Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount() == 0;
        },
        60 * 120))
        << log.Text();
    Step();
    looks.push_back(Read(Bar()));
    EXPECT_EQ(mismatches, 0);
    ASSERT_GE(looks.size(), 3u);
    EXPECT_EQ(looks[1], kFreeSpinLook);
    EXPECT_EQ(looks.back(), kNormalLook);
    EXPECT_EQ(std::count(looks.begin(), looks.end(), kFreeSpinLook), 1) << "one series, one switch each way";
    EXPECT_EQ(Bar()._totalWinTxtForFreeSpin->GetText(), "") << "reset as the series ends";
}

// A winning spin's total win is counted up to on the bar's win counter once the reels stop, and
// the next spin's start puts it back to "0".
TEST_F(InGameBottomBarTest, AWinIsCountedOnTheWinCounterAndTheNextSpinClearsIt) {
    const Reels kAllOnes = {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}};
    server.OrderSpinReels(kAllOnes);
    server.OrderSpinReels(kLosing);
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    ASSERT_TRUE(quill::ui::Tap(*Bar()._spinBtn.Get())) << log.Text();
    const auto settled = [] {
        return !SlotMachineMgr::IsMachineBusy() && Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount() == 0;
    };
    ASSERT_TRUE(StepUntil([&] {
        ConfirmOpenPopups();
        return Bets() == 1 && settled();
    }, 60 * 60)) << log.Text();
    const auto* result = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_casinoRoomSlotBetHandler);
    ASSERT_NE(result, nullptr);
    const Decimal win = result->GetCurTotalWinAmount();
    ASSERT_GT(win, Decimal()) << "a line of ones pays";
    ASSERT_TRUE(StepUntil([&] { return !Bar()._totalWinTxt->IsCounting(); }, 600));
    EXPECT_EQ(Bar()._totalWinTxt->GetCurTextD(), win);
    EXPECT_EQ(Bar()._totalWinTxt->_countingTxt->text, win.ToStringN(0));
    using SpinBtn = Quillamor::Events::EventUIGameSlotSpinBtn;
    auto* spin = Bar()._spinBtn->GetComponent<SpinBtn>();
    ASSERT_TRUE(StepUntil([&] { return spin->_curBtnState == SpinBtn::SpinBtnState::SpinStart; }, 600));
    ASSERT_TRUE(quill::ui::Tap(*Bar()._spinBtn.Get())) << log.Text();
    ASSERT_TRUE(StepUntil([&] { return Bets() == 2; }, 600)) << log.Text();
    EXPECT_EQ(Bar()._totalWinTxt->_countingTxt->text, "0") << "cleared as the next spin starts";
    ASSERT_TRUE(StepUntil(settled, 60 * 60)) << log.Text();
}

// 10 lines at 100 cost 1,000: white while 1,200 coins pay it, red from the next fixed-rate step
// once a debit leaves 900.
TEST_F(InGameBottomBarTest, TheTotalBetTurnsRedAtTheNextFixedStepOnceTheCoinsCannotPayIt) {
    server.SetPlayerChips(PlayerId(), "1200");
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    ASSERT_TRUE(TapPart("Lines/DecreaseLines"));
    Step();
    ASSERT_EQ(Bar()._lineCountTxt->text, "10");
    ASSERT_EQ(Bar()._betAmountTxt->text, "100");
    ASSERT_EQ(Bar()._totalBetTxt->text, "1,000");
    ASSERT_EQ(Quillamor::API::Stores::PlayerInfo()->GetCoin(), Decimal(1200));
    const quill::engine::Color white{1, 1, 1, 1};
    const quill::engine::Color red{1, 0, 0, 1};
    world.Step(world.clock().fixedDeltaTime);
    EXPECT_EQ(Bar()._totalBetTxt->color(), white);
    Quillamor::API::Stores::PlayerInfo()->UseCoin(Decimal(300));
    EXPECT_EQ(Bar()._totalBetTxt->color(), white) << "nothing before the step";
    world.Step(world.clock().fixedDeltaTime);
    EXPECT_EQ(Bar()._totalBetTxt->color(), red);
}

// Auto-spin started from the spin button's table dims and locks the stake buttons until the
// player stops it; then they are tappable in their own colour again.
TEST_F(InGameBottomBarTest, AutoSpinDimsTheStakeButtonsUntilItStops) {
    for (int i = 0; i < 10; ++i) server.OrderSpinReels(kLosing);
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    const quill::engine::Color own = Bar()._dimImages.front()->color();
    quill::ui::Button& spin = *Bar()._spinBtn.Get();
    ASSERT_TRUE(quill::ui::Press(spin));
    ASSERT_TRUE(StepUntil([&] { return Part("AutoSpinTable")->activeSelf(); }, 240));
    quill::ui::Release(spin);
    Step();
    ASSERT_TRUE(TapPart("AutoSpinTable/AutoSpin_10")) << log.Text();
    ASSERT_TRUE(StepUntil([&] { return Bets() >= 2; }, 60 * 30)) << log.Text();
    EXPECT_EQ(Bar()._dimImages.front()->color(), (quill::engine::Color{own.r / 2, own.g / 2, own.b / 2, own.a}));
    for (const auto& button : Bar()._dimBtns) EXPECT_FALSE(button->interactable) << button->gameObject()->name();
    EXPECT_FALSE(TapPart("Bet/IncreaseBet"));
    ASSERT_TRUE(quill::ui::Tap(spin)) << "the spin button stops the auto-spin";
    ASSERT_TRUE(StepUntil([&] { return !SlotMachineMgr::IsMachineBusy() && Bar()._dimBtns.front()->interactable; }, 60 * 30))
        << log.Text();
    EXPECT_EQ(Bar()._dimImages.front()->color(), own);
    EXPECT_LT(Bets(), 10u);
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
