#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/delegate.h"

// The room's slot machine. Its set-up waits for the room's theme: the room's scene manager calls
// `Init` on its first frame, once the skin is on and the free-spin effects are off. The parts of
// the machine that set themselves up then (the reels, then the pay lines) add their step to
// `onInit` in the order they must run.
class SlotMachineMgr : public Quillamor::Frameworks::Singleton<SlotMachineMgr> {
    QUILL_COMPONENT(SlotMachineMgr)
public:
    quill::engine::Delegate<> onInit;

    // Runs the set-up steps once; a second call is logged and does nothing.
    void Init();
    bool isInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};
