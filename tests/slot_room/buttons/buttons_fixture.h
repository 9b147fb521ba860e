#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "slot_room/buttons/event_ui_game_slot_spin_btn.h"
#include "tests/slot_room/spin/spin_fixture.h"

namespace Quillamor::API::Testing {

// The room with its slot buttons on the top UI layer, as the in-room bottom bar holds them.
// The room's lists are the casino list's, narrowed by `UseRoomLists`; the player's coins are the
// stand-in server's, set with `SetCoins`.
class ButtonsTest : public SpinTest {
protected:
    using SpinBtnState = Quillamor::Events::EventUIGameSlotSpinBtn::SpinBtnState;

    quill::engine::GameObject* bar = nullptr;

    void SetUp() override;

    // The room's lists, then the stake of a room entry (the most lines, the lowest bet).
    void UseRoomLists(std::vector<std::string> lineCounts, std::vector<std::string> betsPerLine);
    // The player's coins at the server, and the player record fetched again.
    void SetCoins(const std::string& coins);
    // Plays losing reels for the next `spins` spins.
    void OrderLosingSpins(int spins);
    // The lists {1, 10, 25, 50} and {100, 500, 1000} at max bet (50 × 1,000), with those coins;
    // the next spin loses and no request is on record.
    void StakeMaxBetWith(const std::string& coins);

    quill::ui::Button& ButtonAt(const std::string& path) const;
    bool TapButton(const std::string& path) { return quill::ui::Tap(ButtonAt(path)); }
    Quillamor::Events::EventUIGameSlotSpinBtn& SpinButton() const;
    quill::engine::GameObject* AutoSpinTable() const;
    static SlotMachineMgr_AutoSpinHandler& AutoSpin() { return *Mgr()._autoSpinHandler.Get(); }
    // The stake as lines × bet per line, "50x1000".
    std::string Stake() const;
    // The spin button's remaining counter as last set ("" when empty).
    std::string Remaining() const;
    // Steps until nothing runs, auto-spin is off with no count left and no popup shows, at most
    // `seconds`.
    bool SettleAll(float seconds = 120);
};

}  // namespace Quillamor::API::Testing
