#include "server/state/game_mgr.h"

namespace Quillamor::Mgrs {

void GameMgr::Fields(quill::engine::FieldVisitor& v) { v("_allCasinoNRoomHandler", _allCasinoNRoomHandler); }

}  // namespace Quillamor::Mgrs
