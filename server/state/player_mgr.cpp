#include "server/state/player_mgr.h"

namespace Quillamor::Mgrs {

void PlayerMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_playerInfoHandler", _playerInfoHandler);
    v("_playerRoomTournamentHandler", _playerRoomTournamentHandler);
    v("_playerRoomThemeJackpotHandler", _playerRoomThemeJackpotHandler);
}

}  // namespace Quillamor::Mgrs
