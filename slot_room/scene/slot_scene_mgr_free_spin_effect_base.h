#pragma once

#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// One of the room's free-spin scene effects, switched on when free spins begin and off when the
// spin sequence ends. The base does nothing.
class SlotSceneMgr_FreeSpinEffect_Base : public quill::engine::Component {
    QUILL_COMPONENT(SlotSceneMgr_FreeSpinEffect_Base)
public:
    virtual void Toogle(bool isOn) { (void)isOn; }
};

}  // namespace Quillamor::Mgrs
