#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "server/ties/slot_result_receiver.h"
#include "slot_room/machine/slot_machine.h"
#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/slot_machine_slot_pool.h"

class SlotMachineMgr_SpinHandler;

// The machine's five reels, left to right, with the symbol pool they share and the reference
// points the pay lines are drawn from. It is also where every bet reply enters the room: the game
// store hands it over (ISlotResultReceiver) and it goes on to the spin handler that is running.
class SlotMachineMgr_SlotMachineHandler : public quill::engine::Component, public Quillamor::Mgrs::ISlotResultReceiver {
    QUILL_COMPONENT(SlotMachineMgr_SlotMachineHandler)
public:
    using ResponseData = Quillamor::API::CreateSlotBetReply::ResponseData;
    using ReelLines = std::vector<std::string>;

    SlotMachine::SlotPool _slotPool;
    quill::engine::Ref<SlotMachine_Slot> _slotPrefab;
    std::vector<quill::engine::Ref<SlotMachine>> _slotMachines;
    std::vector<quill::engine::ObjectRef> _slotRefPoints;          // every reel's cells, top row first
    std::vector<quill::engine::ObjectRef> _slotRefStartingPoints;  // the first reel's left edges
    std::vector<quill::engine::ObjectRef> _slotRefEndingPoints;    // the last reel's right edges

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_slotPrefab", _slotPrefab);
        v("_slotMachines", _slotMachines);
    }

    // Each reel's reference points and its first three symbols, then the machine's lists of them.
    void Init();
    // Every symbol on the strips whose record has that type, reel by reel, lowest first.
    std::vector<SlotMachine_Slot*> GetSlotsByType(SlotMachine_Slot::SlotType type) const;
    // Entry `reelSlotIndex` of the reel's strip (0 the lowest); null outside either range.
    SlotMachine_Slot* GetSlotsByIndexs(int reelIndex, int reelSlotIndex) const;
    // Each reel's three final names from the reply, reel by reel from the left; a reply short of
    // reels or names is logged and the cells it leaves out show filler.
    void PrepareLast3SlotIcons(const ResponseData& reply);
    // The entry of every bet reply: level-up analytics, the piggy-bank flight, then the reply to
    // the running spin handler, if one runs.
    void StopSpin(std::shared_ptr<ResponseData> reply) override;
    // Starts auto-spin with that count (`kWithoutLimit` for no limit) while the machine is free and
    // the room's stake is ready to spin.
    void AutoSpin(int32_t autoSpinTimes);

protected:
    void Awake() override;

private:
    void PrepareSlotRefPoints();
    void ReportLevelUp(const ResponseData& reply) const;
    static void PlayPiggyBank(const ResponseData& reply);
    SlotMachineMgr_SpinHandler* RunningSpinHandler() const;
};
