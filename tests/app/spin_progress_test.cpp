#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "features/wheel/ui_popup_wheel.h"
#include "lobby/effects/resource_collector.h"
#include "lobby/effects/resource_object.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "platform/ui/text.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/state/stores.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/spin_progress/spin_progress_content.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"
#include "tests/app/in_game_bottom_bar_fixture.h"
#include "tests/lobby/effects/flight_watch.h"
#include "tests/support/alert_buttons.h"
#include "tests/support/screenshot.h"

namespace Quillamor::App::Testing {
namespace {

using Quillamor::UIs::UIInGameRoomSpinProgress;
using Quillamor::UIs::UIInGameRoomSpinProgress_BaseProgressBarHandler;
using Quillamor::UIs::UIPopupWheel;
using Reels = std::vector<std::vector<std::string>>;

constexpr const char* kRedeemPath = "slot/api/player/gift/spinroulette/101/";
// Five of the first casino's progress symbol "3", worth 1 % each, and nothing that wins.
const Reels kFiveProgressSymbols = {{"3", "1", "2"}, {"3", "4", "5"}, {"3", "6", "1"}, {"3", "2", "4"}, {"3", "5", "6"}};
const Reels kNoProgressSymbol = {{"1", "2", "4"}, {"5", "6", "1"}, {"2", "4", "5"}, {"6", "1", "2"}, {"4", "5", "6"}};

// Real spins in the golden quill's room 101, whose theme carries a bar, on reels the stand-in
// server is ordered to deal; the player's progress is set on the server before the room is entered.
class SpinProgressInTheRoom : public RoomEntryTest {
protected:
    std::string playerId;

    void SetUp() override {
        RoomEntryTest::SetUp();
        if (HasFatalFailure()) return;
        playerId = Quillamor::API::Stores::PlayerInfo()->_playerInfo->playerId;
        server.SetPlayerChips(playerId, "100000000");
    }

    // The record the room starts from: the server's progress, fetched as a spin's sync would.
    void EnterWithProgress(double percent) {
        server.SetSpinProgress(playerId, percent);
        ASSERT_TRUE(DownloadChosenCasino()) << log.Text();
        ASSERT_TRUE(EnterRoom(0)) << log.Text();
        ASSERT_TRUE(StepUntil([] { return Bar() != nullptr; }, 60 * 5)) << log.Text();
    }

    static UIInGameRoomSpinProgress* Panel() {
        auto* views = Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler.Get();
        return dynamic_cast<UIInGameRoomSpinProgress*>(views->_uiContainer._inGameRoomSpinProgressUI.Get());
    }
    static UIInGameRoomSpinProgress_BaseProgressBarHandler* Bar() {
        return dynamic_cast<UIInGameRoomSpinProgress_BaseProgressBarHandler*>(
            Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->currentProgressBar());
    }
    static std::string BarText(const char* path) {
        auto* found = Bar()->gameObject()->Find(path);
        auto* text = found != nullptr ? found->GetComponent<quill::ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    static Quillamor::Mgrs::UIMgr_UIPopupHandler& Popups() { return *Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get(); }
    static UIPopupWheel* Wheel() { return dynamic_cast<UIPopupWheel*>(Popups().CurrentPopup()); }
    static bool Idle() { return !SlotMachineMgr::IsMachineBusy() && Popups().GetCurPopupCount() == 0; }
    static std::shared_ptr<SceneSlotConfig> Theme() {
        return Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>()->RoomTheme();
    }

    // A spin on those reels tapped once the room is idle and the spin button has seen it.
    void StartSpin(const Reels& reels) {
        server.OrderSpinReels(reels);
        ASSERT_TRUE(StepUntil(Idle, 60 * 10)) << log.Text();
        RunFor(0.1f);
        ASSERT_TRUE(TapSpinButton()) << log.Text();
        ASSERT_TRUE(SlotMachineMgr::IsMachineBusy()) << log.Text();
    }
    // The same, played to its end with the player record fetched after it.
    void Spin(const Reels& reels) {
        StartSpin(reels);
        ASSERT_TRUE(StepUntil([] { return !SlotMachineMgr::IsMachineBusy(); }, 60 * 30)) << log.Text();
    }
    void RunFor(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) Step();
    }
    size_t FullFxShown() const {
        size_t shown = 0;
        for (auto* object : Bar()->fullFxPos->parent()->children())
            shown += object->name() == Quillamor::Mgrs::kSpinProgressFullFxTemplate && !object->destroying();
        return shown;
    }
    static std::string ShownProgress() { return Quillamor::API::Stores::PlayerInfo()->_playerInfo->spinProgress; }
    // Another player record at `progress`, as a later sync would hand to the store.
    static void FeedRecord(const std::string& progress) {
        auto* store = Quillamor::API::Stores::PlayerInfo();
        auto record = std::make_shared<PlayerData>(*store->_playerInfo);
        record->spinProgress = progress;
        store->InitPlayerInfo(record);
    }
};

// The theme's bar shows the record's progress in the panel; a landed progress symbol flies to the
// bar's collector and the record after the spin redraws it; leaving the room takes the bar away.
TEST_F(SpinProgressInTheRoom, TheThemeBarShowsTheProgressCollectsTheSymbolsAndGoesWithTheRoom) {
    EnterWithProgress(10);
    Spin(kNoProgressSymbol);  // the record after a spin holds the server's progress
    ASSERT_TRUE(StepUntil([] { return BarText("Percent") == "10 %"; }, 60 * 5)) << BarText("Percent");
    EXPECT_EQ(Bar()->gameObject()->parent(), Panel()->gameObject());
    ASSERT_NE(Bar()->ResCollector(), nullptr);
    EXPECT_EQ(Bar()->ResCollector()->Type(), GameResourceType::ProgressBar);
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "room_spin_progress");

    StartSpin(kFiveProgressSymbols);
    std::vector<const Quillamor::Effects::ResourceCollectorBase*> targets;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (auto* icon : Quillamor::Effects::Testing::NewlyFlying(world))
                if (icon->Type() == GameResourceType::ProgressBar) targets.push_back(icon->collector.Get());
            return targets.size() >= 5 && Idle();
        },
        60 * 30))
        << targets.size() << " flown; " << log.Text();
    for (const auto* target : targets) EXPECT_EQ(target, Bar()->ResCollector());
    ASSERT_TRUE(StepUntil([] { return BarText("Percent") == "15 %"; }, 60 * 5)) << BarText("Percent");

    quill::engine::Ref<UIInGameRoomSpinProgress_BaseProgressBarHandler> bar = Bar();
    RunFor(0.1f);
    ASSERT_TRUE(LeaveRoom()) << log.Text();
    Step();
    EXPECT_FALSE(bar) << "the bar went with the room";
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
}

// A spin that fills the bar plays the full-bar effect, redeems once and opens the wheel in its
// progress-bar result mode with the theme's rings and the centre of the wheel's VIP level; records
// still at 100 redraw it without another request, until one below 100 arms it again.
TEST_F(SpinProgressInTheRoom, AFullBarRedeemsOnceAndOpensTheWheel) {
    EnterWithProgress(97);
    server.ClearRequests();
    StartSpin(kFiveProgressSymbols);
    ASSERT_TRUE(StepUntil([] { return BarText("Percent") == "100 %"; }, 60 * 30)) << log.Text();
    EXPECT_EQ(FullFxShown(), 1u);
    EXPECT_TRUE(Bar()->gameObject()->Find("FullLabel")->activeSelf());
    Step();
    auto* fx = Bar()->fullFxPos->parent()->Find(std::string(Quillamor::Mgrs::kSpinProgressFullFxTemplate));
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->position().x, Bar()->fullFxPos->position().x, 0.01f) << "the effect plays where the bar marks";
    EXPECT_NEAR(fx->position().y, Bar()->fullFxPos->position().y, 0.01f);
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), "room_spin_progress_full");
    ASSERT_TRUE(StepUntil([] { return Wheel() != nullptr; }, 60 * 10)) << log.Text();

    const auto& record = *Wheel()->Data();
    EXPECT_EQ(record.mode, UIPopupWheel::Mode::ProgressBarResult);
    ASSERT_NE(record.progressBarRouletteData, nullptr);
    EXPECT_EQ(record.progressBarRouletteData->playerGiftId.rfind("sp-" + playerId + "-", 0), 0u);
    const auto theme = Theme();
    EXPECT_EQ(record.progressBarWheelRes.img_ring_01, theme->bound_1);
    EXPECT_EQ(record.progressBarWheelRes.img_ring_02, theme->bound_2);
    const size_t vip = std::stoul(record.progressBarRouletteData->vipLvNum);
    ASSERT_LT(vip, theme->rotateContentList.size());
    EXPECT_EQ(record.progressBarWheelRes.img_center, theme->rotateContentList[vip]);
    EXPECT_EQ(RequestCount(kRedeemPath), 1u);

    RunFor(10.2f);
    EXPECT_EQ(FullFxShown(), 0u) << "the effects go after 10 s";
    Popups().closeAllPopup();
    ASSERT_TRUE(StepUntil(Idle, 60 * 5)) << log.Text();

    // Still full: the server says 100 again and a record repeats it.
    server.SetSpinProgress(playerId, 100);
    Spin(kNoProgressSymbol);
    ASSERT_TRUE(StepUntil([] { return ShownProgress() == "100"; }, 60 * 5)) << ShownProgress();
    FeedRecord("100");
    RunFor(1);
    EXPECT_EQ(RequestCount(kRedeemPath), 1u);
    EXPECT_EQ(FullFxShown(), 0u);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    // The full bar's gift button takes taps, which do no more than a plain button's.
    auto* gift = Bar()->gameObject()->Find("Gift")->GetComponent<quill::ui::Button>();
    ASSERT_TRUE(gift->interactable);
    log.Clear();
    ASSERT_TRUE(quill::ui::Tap(*gift));
    RunFor(0.5f);
    EXPECT_TRUE(log.Contains("Clicked Gift button")) << log.Text();
    EXPECT_EQ(RequestCount(kRedeemPath), 1u);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);

    // Below 100, then full again: a second run, answered with the wheel not yet redeemed.
    FeedRecord("99");
    FeedRecord("100");
    ASSERT_TRUE(StepUntil([] { return Wheel() != nullptr; }, 60 * 10)) << log.Text();
    EXPECT_EQ(RequestCount(kRedeemPath), 2u);
    EXPECT_EQ(FullFxShown(), 1u);
}

// A wheel whose VIP level names no centre picture of the theme opens without one.
TEST_F(SpinProgressInTheRoom, AWheelOfAnUnlistedVipLevelHasNoCentre) {
    EnterWithProgress(0);
    for (const char* level : {"7", "-1", "gold"}) {
        SCOPED_TRACE(level);
        auto wheel = std::make_shared<Quillamor::API::PlayerInboxReply::RouletteList>();
        wheel->vipLvNum = level;
        Bar()->createWheel(wheel);
        ASSERT_TRUE(StepUntil([] { return Wheel() != nullptr; }, 60 * 2)) << log.Text();
        EXPECT_EQ(Wheel()->Data()->mode, UIPopupWheel::Mode::ProgressBarResult);
        EXPECT_EQ(Wheel()->Data()->progressBarWheelRes.img_center, nullptr);
        EXPECT_EQ(Wheel()->Data()->progressBarWheelRes.img_ring_01, Theme()->bound_1);
        Popups().closeAllPopup();
        ASSERT_TRUE(StepUntil([] { return Popups().GetCurPopupCount() == 0; }, 60 * 2));
    }
}

// A redeem the player gives up on "Network Lost" ends there: nothing more is sent for that full
// bar, and the player is signed out as every given-up call does.
TEST_F(SpinProgressInTheRoom, AGivenUpRedeemSendsNothingMore) {
    EnterWithProgress(0);
    server.SetSpinProgress(playerId, 100);
    server.InjectFault(quill::test::Fault{.kind = quill::test::FaultKind::Drop, .path = std::string("/tomcat/") + kRedeemPath, .times = 100});
    server.ClearRequests();
    FeedRecord("100");
    const auto alert = [] { return dynamic_cast<Quillamor::UIs::UIPopupError*>(Popups().CurrentPopup()); };
    ASSERT_TRUE(StepUntil([&] { return alert() != nullptr; }, 60 * 60)) << log.Text();
    RunFor(0.1f);
    const size_t sent = RequestCount(kRedeemPath);
    EXPECT_GT(sent, 1u) << "the failed attempts were sent again before the alert";
    ASSERT_TRUE(quill::ui::Tap(*quill::testing::AlertButton(*alert(), "Cancel")));
    RunFor(2);
    server.ClearFaults();
    EXPECT_EQ(RequestCount(kRedeemPath), sent) << "nothing more once given up";
    EXPECT_EQ(Wheel(), nullptr);
}

// The silver lantern has no bar: the panel shows nothing, ignores the records and no symbol flies.
TEST_F(SpinProgressInTheRoom, AThemeWithoutABarShowsNone) {
    Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId = 2;
    ASSERT_TRUE(DownloadChosenCasino()) << log.Text();
    ASSERT_TRUE(EnterRoom(0)) << log.Text();
    RunFor(0.5f);
    ASSERT_NE(Theme(), nullptr);
    EXPECT_EQ(Theme()->_uiProgressBarHandlerPrefab, nullptr);
    EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_TRUE(Panel()->gameObject()->children().empty());
    FeedRecord("100");
    RunFor(0.5f);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_TRUE(log.Contains("Update Spin Progress"));
}

}  // namespace
}  // namespace Quillamor::App::Testing
