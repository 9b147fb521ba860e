#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "core/tasks/task_queue.h"
#include "lobby/popups/ui_popup_select_game_level.h"
#include "lobby/room_entry/event_ui_overlay_bar_back_btn.h"
#include "platform/data/decimal.h"
#include "platform/engine/world.h"
#include "server/ties/slot_interaction_set_up.h"
#include "server/ties/spin_bet_source.h"
#include "tests/app/local_run_test.h"
#include "tests/core/ui/screen_doubles.h"

namespace Quillamor::App::Testing {

// The slot room's lines-and-bet handler as the room entry sees it: one line at the room's first
// bet, and how often the entry had it take a new room's bets.
class SlotInteractionDouble final : public quill::engine::Component,
                                    public Quillamor::Mgrs::ISlotInteractionSetUp,
                                    public Quillamor::API::ISpinBetSource {
    QUILL_COMPONENT(SlotInteractionDouble)
public:
    int initCount = 0;
    void InitSlotInteraction() override { ++initCount; }
    int32_t CurrentLineNum() const override { return 1; }
    quill::data::Decimal CurrentBetAmount() const override { return 100; }

protected:
    void Awake() override {
        Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISlotInteractionSetUp>(this);
        Quillamor::Frameworks::Provide<Quillamor::API::ISpinBetSource>(this);
    }
};

// The main scene against the stand-in server, signed in by device and in the lobby, with the
// first casino chosen as its ready tile would choose it.
class RoomEntryTest : public LocalRunTest {
protected:
    SlotInteractionDouble* bets = nullptr;
    // Whether the realtime channel trusts the stand-in server's certificate, so it joins; set
    // before SetUp.
    bool realtimeJoins = false;
    // The two in-room side panels the view handler shows or hides by the chosen room.
    PanelDouble<Quillamor::Data::UIs::DataUIInGameJackpotNRanking>* rankingPanel = nullptr;
    PanelDouble<Quillamor::Data::UIs::DataUIInGameRoomThemeJackpot>* themeJackpotPanel = nullptr;

    void SetUp() override;

    // Downloads the chosen casino's bundle into the cache, as its tile does; whether it arrived.
    bool DownloadChosenCasino();
    // Opens the room choice through the popup handler, as the tile does, and waits for it.
    Quillamor::UIs::UIPopupSelectGameLevel* OpenRoomChoice();
    // The popup's room buttons, in room order.
    static std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> RoomButtons(const Quillamor::UIs::UIPopupSelectGameLevel& popup);
    // The labels of the queue of that name as it was handed over, and a watch on its last task.
    std::vector<std::string> QueueLabels(const std::string& name);
    // Taps room `index` of a freshly opened room choice and waits until the room has faded in.
    bool EnterRoom(int index);
    // Taps the back button and waits until the lobby has faded in.
    bool LeaveRoom();
    bool WaitForQueueEnd();

    static Quillamor::Events::EventUIOverlayBarBackBtn* BackButton();
    // Request paths (without the REST host's folder) received since the last `ClearRequests`.
    std::vector<std::string> RequestPaths();
    size_t RequestCount(const std::string& path);

private:
    quill::engine::Ref<Quillamor::Task::Task> _lastTask;
};

}  // namespace Quillamor::App::Testing
