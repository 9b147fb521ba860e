#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/handles.h"
#include "server/state/game_mgr_all_casino_n_room_handler.h"

namespace Quillamor::Mgrs {

// The server's game data, one handler per concern, set on the manager's scene object.
class GameMgr : public Frameworks::Singleton<GameMgr> {
    QUILL_COMPONENT(GameMgr)
public:
    quill::engine::Ref<GameMgr_AllCasinoNRoomHandler> _allCasinoNRoomHandler;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Mgrs
