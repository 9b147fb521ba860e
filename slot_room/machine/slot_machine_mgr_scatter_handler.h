#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/sprite_frame_animator.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// The free spins: those a result announces, those left in the running series, and the animation
// of the scatter symbols that won them.
class SlotMachineMgr_ScatterHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_ScatterHandler)
public:
    int32_t _scattersLeft = 0;     // free spins left in the series
    int32_t _tmpScattersLeft = 0;  // announced by the latest result that announced any, not yet added
    bool _isFreeSpin = false;      // a free-spin series is running
    quill::engine::Ref<SpriteFrameAnimator> _frameAnimator;

    void Fields(quill::engine::FieldVisitor& v) override { v("_frameAnimator", _frameAnimator); }

    // Notes the spins the result announces (`freeSpin`, 0 when it is not a number), if any.
    void HandleScatter(const Quillamor::API::CreateSlotBetReply::ResponseData& reply);
    // The announced spins join those left.
    void IncreaseScatterCount();
    // The symbols step through the frames of the theme's first scatter.
    void SetAnimation(const std::vector<SlotMachine_Slot*>& slots);
    void RemoveRequiredUpdateImages();
};
