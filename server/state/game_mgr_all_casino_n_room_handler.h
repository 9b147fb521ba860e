#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "server/api/records/api_get_all_casino_n_room_records.h"

namespace Quillamor::Mgrs {

// The casinos with their rooms, and the player's current casino and room.
class GameMgr_AllCasinoNRoomHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_AllCasinoNRoomHandler)
public:
    int32_t _selectedCasinoId = 0;
    int32_t _selectedRoomIndex = 0;
    std::string _selectedRoomId;
    std::shared_ptr<API::APIGetAllCasinoNRoomResponseData> _casinoNRoomInfo;

    void InitCasinoNRoomInfo(std::shared_ptr<API::APIGetAllCasinoNRoomResponseData> reply) {
        _casinoNRoomInfo = std::move(reply);
    }
};

}  // namespace Quillamor::Mgrs
