#include "server/state/player_mgr_player_used_asset_handler.h"

#include <utility>

#include "platform/data/date_time.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerUsedAssetHandler::InitPlayerUsedAsset(std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> reply) {
    _usedAssetInfo = std::move(reply);
    _initDateTime = quill::data::CurrentDate();
    _initPlayerUsedAssetCB();
    _isInited = true;
}

}  // namespace Quillamor::Mgrs
