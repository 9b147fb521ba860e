#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/handles.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"

namespace Quillamor::Mgrs {

// The room's lines and bet, as the player chooses them with the bottom bar's buttons.
class SlotMgr : public Quillamor::Frameworks::Singleton<SlotMgr> {
    QUILL_COMPONENT(SlotMgr)
public:
    quill::engine::Ref<SlotMgr_SlotInteractionHandler> _slotInteractionHandler;

    void Fields(quill::engine::FieldVisitor& v) override { v("_slotInteractionHandler", _slotInteractionHandler); }

    // The interaction handler of the room's manager, or null (logged under GameInfo) while the
    // room has none.
    static SlotMgr_SlotInteractionHandler* Interaction();
};

}  // namespace Quillamor::Mgrs
