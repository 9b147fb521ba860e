#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_mgr.h"
#include "platform/audio/audio_source.h"
#include "server/records/create_slot_bet_reply.h"
#include "tests/slot_room/spin/spin_fixture.h"

namespace Quillamor::API::Testing {

using Reply = Quillamor::API::CreateSlotBetReply::ResponseData;
using WinLine = Quillamor::API::CreateSlotBetReply::WinLine;

// The room with its pay lines drawn from the demo game configuration, a one-shot sound source, and
// results written by the test: a spin started by the machine and landed on a given reply.
class PayLinesTest : public SpinTest {
protected:
    quill::audio::AudioSource* oneShots = nullptr;
    std::shared_ptr<quill::audio::AudioClip> wildWin = std::make_shared<quill::audio::AudioClip>("wild_win", 600.0f);  // long enough to stay listed

    void SetUp() override;

    static SlotMachineMgr_ShowPayLineHandler& Show() { return *Mgr()._showPayLineHandler.Get(); }
    static SlotMachineMgr_SlotMachinePayLineHandler& Lines() { return *Mgr()._slotMachinePayLineHandler.Get(); }
    static SlotMachineMgr_WildHandler& Wilds() { return *Mgr()._wildHandler.Get(); }
    static SlotMachineMgr_WinLineBingoIconsHandler& Blinks() { return *Mgr()._winlineBingoIconsHandler.Get(); }
    static PayLinePrefab& Line(int lineId) { return *Lines().Instance(lineId); }
    static bool Shown(int lineId) { return Line(lineId).gameObject()->activeSelf(); }
    // The ids of the lines shown now, in table order.
    static std::vector<int> ShownLines();

    static std::shared_ptr<Reply> Result(const Reels& reels, std::vector<WinLine> wins);
    // The machine spins and lands on the reply: returns once the win-line cycle has started.
    bool Land(std::shared_ptr<Reply> reply);
    size_t WildSounds() const;
};

}  // namespace Quillamor::API::Testing
