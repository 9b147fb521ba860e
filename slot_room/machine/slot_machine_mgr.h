#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "slot_room/machine/slot_machine_mgr_slot_machine_handler.h"
#include "slot_room/machine/slot_machine_mgr_spin_handler.h"

// The room's slot machine and its handlers. Its set-up waits for the room's theme: the room's
// scene manager calls `Init` on its first frame, once the skin is on and the free-spin effects are
// off. The reels are set up first; the parts that follow them (the pay lines) add their step to
// `onInit` in the order they must run.
class SlotMachineMgr : public Quillamor::Frameworks::Singleton<SlotMachineMgr> {
    QUILL_COMPONENT(SlotMachineMgr)
public:
    quill::engine::Ref<SlotMachineMgr_SlotMachineHandler> _slotMachineHandler;
    quill::engine::Ref<SlotMachineMgr_SpinHandler> _spinHandler;
    quill::engine::Ref<SlotMachineMgr_SpinHandler> _autoSpinHandler;
    quill::engine::Delegate<> onInit;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_slotMachineHandler", _slotMachineHandler);
        v("_spinHandler", _spinHandler);
        v("_autoSpinHandler", _autoSpinHandler);
    }

    // Runs the set-up once; a second call is logged and does nothing.
    void Init();
    bool isInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};
