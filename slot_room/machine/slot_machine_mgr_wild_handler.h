#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/sprite_frame_animator.h"
#include "slot_room/machine/win_line_cells.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// The wild symbols on a result's win lines, and their frame animation while a line shows.
class SlotMachineMgr_WildHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_WildHandler)
public:
    using WildPosInfo = Quillamor::PayLines::WinCellPos;

    quill::engine::Ref<SpriteFrameAnimator> _frameAnimator;
    Quillamor::PayLines::WinCellsByLine _winLineInfoDict;  // line id -> its wild cells

    void Fields(quill::engine::FieldVisitor& v) override { v("_frameAnimator", _frameAnimator); }

    // Records the wild cells of each win line of the result; always false.
    bool HandleWilds(const Quillamor::API::CreateSlotBetReply::ResponseData& reply);
    // Animates the wilds of every win line (a wild on two lines is listed twice); true when there were any.
    bool PerformWildAnimationInAllLines();
    // Animates only that line's wilds, when the line has any.
    void PerformWildAnimationInSpecificLine(int lineId);
    // The symbols step through the frames of the theme's first wild.
    void SetAnimation(const std::vector<SlotMachine_Slot*>& slots);
    void RemoveRequiredUpdateImages();
};
