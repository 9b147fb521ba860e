#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/sprite_frame_animator.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// Whether the current result holds a bonus game not yet played, and the animation of the bonus
// symbols that opened it.
class SlotMachineMgr_BonusHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_BonusHandler)
public:
    bool _isBonus = false;
    quill::engine::Ref<SpriteFrameAnimator> _frameAnimator;

    void Fields(quill::engine::FieldVisitor& v) override { v("_frameAnimator", _frameAnimator); }

    // A bonus game is pending when the result's bonus has levels; logged either way.
    bool HandleBonus(const Quillamor::API::CreateSlotBetReply::ResponseData& reply);
    // The symbols step through the frames of the theme's first bonus symbol.
    void SetAnimation(const std::vector<SlotMachine_Slot*>& slots);
    void RemoveRequiredUpdateImages();
};
