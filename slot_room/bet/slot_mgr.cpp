#include "slot_room/bet/slot_mgr.h"

#include "core/debug/game_log.h"

namespace Quillamor::Mgrs {

SlotMgr_SlotInteractionHandler* SlotMgr::Interaction() {
    SlotMgr* mgr = instance();
    SlotMgr_SlotInteractionHandler* handler = mgr != nullptr ? mgr->_slotInteractionHandler.Get() : nullptr;
    if (mgr != nullptr && handler == nullptr) GameLogError(DebugMsgCategory::GameInfo, "The slot manager has no lines-and-bet handler");
    return handler;
}

}  // namespace Quillamor::Mgrs
