#include "lobby/overlay_bar/past_loading.h"

#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

bool IsPastLoading() {
    using Stage = Mgrs::GameMgr::GameStage;
    const Mgrs::GameMgr* game = Mgrs::GameMgr::instance();
    return game != nullptr && game->currentStge() != Stage::Login && game->currentStge() != Stage::Loading;
}

}  // namespace Quillamor::UIs
