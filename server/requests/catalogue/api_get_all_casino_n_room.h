#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/all_casino_n_room_reply.h"

namespace Quillamor::API {

// The casinos with their rooms.
class APIGetAllCasinoNRoom : public APIBase<APIGetAllCasinoNRoom> {
    QUILL_COMPONENT(APIGetAllCasinoNRoom)
public:
    using ResponseData = AllCasinoNRoomReply::ResponseData;
    using Casinos = AllCasinoNRoomReply::Casinos;
    using Rooms = AllCasinoNRoomReply::Rooms;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
