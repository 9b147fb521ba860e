#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/room_theme_jackpot_reply.h"

namespace Quillamor::API {

// The selected room's theme jackpots, handed to the room theme-jackpot store.
class APIGetRoomThemeJackpot : public APIBase<APIGetRoomThemeJackpot> {
    QUILL_COMPONENT(APIGetRoomThemeJackpot)
public:
    using ResponseData = RoomThemeJackpotReply::ResponseData;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
