#include "app/headless_room_run.h"

#include <string>

#include "app/headless_steps.h"
#include "app/room_visit.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "slot_room/buttons/event_ui_game_slot_spin_btn.h"
#include "slot_room/machine/slot_machine_mgr.h"

namespace {

class Visit {
public:
    Visit(quill::engine::World& world, std::FILE* out, int spins, double seconds) : _steps(world, out, seconds), _spins(spins) {}

    HeadlessRoomResult Play() {
        const bool back = Walk() == 0;
        return {back, _spun};
    }

private:
    int Walk() {
        if (int stopped = TapTileUnlessChoiceShows()) return stopped;
        Quillamor::UIs::UIPopupSelectGameLevel* choice = nullptr;
        if (!_steps.StepUntil([&] { return (choice = RoomVisit::ShownRoomChoice()) != nullptr; })) return _steps.Stop("the room choice did not open");
        SettleFrames();
        _steps.Print("room choice");
        const auto rooms = RoomVisit::RoomButtons(*choice);
        if (rooms.empty()) return _steps.Stop("the room choice offers no room");
        const std::string roomId = rooms.front()->_roomId;  // the button goes with the popup
        if (!Tap(*rooms.front())) return _steps.Stop("the room button could not be tapped");
        if (int stopped = WaitForFlow("On Click Select Level Btn")) return stopped;
        if (!RoomVisit::InRoom(_steps.world())) return _steps.Stop("the room did not load");
        _steps.Print("room " + roomId);
        for (int spin = 1; spin <= _spins; ++spin)
            if (int stopped = Spin(spin)) return stopped;
        SettleFrames();
        auto* back = RoomVisit::BackButton(_steps.world());
        if (back == nullptr || !Tap(*back)) return _steps.Stop("the back button could not be tapped");
        if (int stopped = WaitForFlow("On Back Btn")) return stopped;
        _steps.Print("lobby");
        return 0;
    }

    // A tile whose download has just ended opens its room choice by itself; otherwise the first
    // casino the player may enter is tapped, which downloads it first when it must.
    int TapTileUnlessChoiceShows() {
        // A popup asked for shows at the end of a frame: the choice a download asked for shows
        // within these frames, and a tile tapped on top of it would ask for a second one.
        SettleFrames();
        if (RoomVisit::ShownRoomChoice() != nullptr) return 0;
        auto* tile = RoomVisit::FirstUnlockedTile(_steps.world());
        if (tile == nullptr) return _steps.Stop("the lobby has no casino to enter");
        return Tap(*tile) ? 0 : _steps.Stop("the tile of " + tile->CasinoInfo().casinoName + " could not be tapped");
    }

    // The player's spin: a tap on the in-room bottom bar's spin button, as a thumb would, once the
    // button has settled after the last spin. Only a tap that sets the reels running counts.
    int Spin(int spin) {
        SettleFrames();
        auto* button = _steps.world().FindObjectOfType<Quillamor::Events::EventUIGameSlotSpinBtn>();
        if (button == nullptr || !Tap(*button) || !ReelsStart()) {
            _steps.Note("spin " + std::to_string(spin) + " refused (see the log)");
            return 0;
        }
        auto* popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
        // A win's coins fly to the coin box once the refreshed balance is in: the screen is
        // written once while they fly with the gain's amount.
        bool flightShown = false;
        auto ended = [&] {
            if (!flightShown && RoomVisit::CoinsFlyWithTheirAmount(_steps.world())) {
                flightShown = true;
                _steps.Print("spin " + std::to_string(spin) + " coins flying");
            }
            return !SlotMachineMgr::IsMachineBusy() && popups->GetCurPopupCount() == 0;
        };
        if (!_steps.StepUntil(ended))
            return _steps.Stop("spin " + std::to_string(spin) + " did not end");
        ++_spun;
        _steps.Print("spin " + std::to_string(spin));
        return 0;
    }

    // Whether the machine takes up the spin within a few frames of the tap.
    bool ReelsStart() {
        for (int frame = 0; frame < kSpinStartFrames && !SlotMachineMgr::IsMachineBusy(); ++frame) _steps.Frames(1);
        return SlotMachineMgr::IsMachineBusy();
    }

    int WaitForFlow(const std::string& name) {
        quill::engine::Ref<Quillamor::Task::Task> last;
        RoomVisit::QueueLabels(_steps.world(), name, last);
        if (!_steps.StepUntil([&] { return RoomVisit::Ended(last); })) return _steps.Stop("\"" + name + "\" did not end");
        SettleFrames();
        return 0;
    }

    bool Tap(quill::engine::Component& button) {
        auto* engineButton = button.GetComponent<quill::ui::Button>();
        if (engineButton == nullptr || !quill::ui::Tap(*engineButton)) return false;
        _steps.Note("tapped " + button.gameObject()->name());
        return true;
    }

    // Buttons take taps, and a fade leaves the screen, a few frames after they show.
    void SettleFrames() { _steps.Frames(30); }

    static constexpr int kSpinStartFrames = 30;

    HeadlessSteps _steps;
    int _spins;
    int _spun = 0;
};

}  // namespace

HeadlessRoomResult RunHeadlessRoom(quill::engine::World& world, std::FILE* out, int spins, double seconds) {
    return Visit(world, out, spins, seconds).Play();
}
