#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/all_room_theme_jackpot_reply.h"

namespace Quillamor::API {

// The theme jackpots of all casinos.
class APIGetAllRoomThemeJackpot : public APIBase<APIGetAllRoomThemeJackpot> {
    QUILL_COMPONENT(APIGetAllRoomThemeJackpot)
public:
    using ResponseData = AllRoomThemeJackpotReply::ResponseData;
    using ThemeJackpot = AllRoomThemeJackpotReply::ThemeJackpot;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
