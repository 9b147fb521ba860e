#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/api/records/api_get_game_config_records.h"

namespace Quillamor::Mgrs {

// The game-config document: app versions, the update address and the maintenance notice.
class GameMgr_GameConfigHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_GameConfigHandler)
public:
    std::shared_ptr<API::APIGetGameConfigResponseData> _gameConfigInfo;

    void InitGameConfig(std::shared_ptr<API::APIGetGameConfigResponseData> reply) { _gameConfigInfo = std::move(reply); }
};

}  // namespace Quillamor::Mgrs
