#pragma once

#include <memory>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/api/records/api_get_all_room_theme_jackpot_records.h"

namespace Quillamor::Mgrs {

// The theme jackpots of all casinos, as the lobby tiles show them.
class GameMgr_AllRoomThemeJackpotHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_AllRoomThemeJackpotHandler)
public:
    std::shared_ptr<API::APIGetAllRoomThemeJackpotResponseData> _allRoomThemeJackpotData =
        std::make_shared<API::APIGetAllRoomThemeJackpotResponseData>();
    bool _isInited = false;  // some data has arrived
    CBWith2StringLists _updateProgressCB;
    bool _isReady = true;

    void InitAllRoomThemeJackpot(std::shared_ptr<API::APIGetAllRoomThemeJackpotResponseData> reply) {
        _allRoomThemeJackpotData = std::move(reply);
        _isInited = true;
    }
};

}  // namespace Quillamor::Mgrs
