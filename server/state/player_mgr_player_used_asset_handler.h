#pragma once

#include <cstdint>
#include <memory>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/player_used_asset_reply.h"

namespace Quillamor::Mgrs {

// The running boosters, anchored to the local clock at the reply for their countdowns.
class PlayerMgr_PlayerUsedAssetHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerUsedAssetHandler)
public:
    CB _initPlayerUsedAssetCB;
    std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> _usedAssetInfo = std::make_shared<Quillamor::API::PlayerUsedAssetReply::ResponseData>();
    int64_t _initDateTime = 0;  // milliseconds, local clock at the reply
    bool _isInited = false;

    // Keeps the reply itself, anchors it to the local clock and tells the init observers.
    void InitPlayerUsedAsset(std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
