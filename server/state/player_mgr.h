#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/state/player_mgr_player_room_theme_jackpot_handler.h"
#include "server/state/player_mgr_player_room_tournament_handler.h"

namespace Quillamor::Mgrs {

// What the server said about the signed-in player, one handler component per concern, all on the
// manager's own object and set on it as fields.
class PlayerMgr : public Frameworks::Singleton<PlayerMgr> {
    QUILL_COMPONENT(PlayerMgr)
public:
    quill::engine::Ref<PlayerMgr_PlayerInfoHandler> _playerInfoHandler;
    quill::engine::Ref<PlayerMgr_PlayerRoomTournamentHandler> _playerRoomTournamentHandler;
    quill::engine::Ref<PlayerMgr_PlayerRoomThemeJackpotHandler> _playerRoomThemeJackpotHandler;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Mgrs
