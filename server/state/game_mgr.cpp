#include "server/state/game_mgr.h"

namespace Quillamor::Mgrs {

void GameMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_allCasinoNRoomHandler", _allCasinoNRoomHandler);
    v("_casinoRoomSlotBetHandler", _casinoRoomSlotBetHandler);
}

}  // namespace Quillamor::Mgrs
