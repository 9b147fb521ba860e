#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/state/game_mgr_all_casino_n_room_handler.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"

namespace Quillamor::Mgrs {

// What the server said about the game itself, one handler component per concern, all on the
// manager's own object and set on it as fields.
class GameMgr : public Frameworks::Singleton<GameMgr> {
    QUILL_COMPONENT(GameMgr)
public:
    quill::engine::Ref<GameMgr_AllCasinoNRoomHandler> _allCasinoNRoomHandler;
    quill::engine::Ref<GameMgr_CasinoRoomSlotBetHandler> _casinoRoomSlotBetHandler;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Mgrs
