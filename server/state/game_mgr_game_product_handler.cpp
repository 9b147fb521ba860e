#include "server/state/game_mgr_game_product_handler.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/ties/game_product_receiver.h"

namespace Quillamor::Mgrs {

void GameMgr_GameProductHandler::InitGameProduct(std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> reply) {
    _gameProduct = reply;
    if (auto* store = Quillamor::Frameworks::Provided<IGameProductReceiver>()) {
        store->initWithData(std::move(reply));
    } else {
        GameLogWarning(DebugMsgCategory::IAP, "Catalogue kept, but no store purchase manager is in the scene to take it");
    }
}

}  // namespace Quillamor::Mgrs
