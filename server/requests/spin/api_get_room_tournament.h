#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/room_tournament_reply.h"

namespace Quillamor::API {

// The selected room's tournament ranking, handed to the room tournament store.
class APIGetRoomTournament : public APIBase<APIGetRoomTournament> {
    QUILL_COMPONENT(APIGetRoomTournament)
public:
    using ResponseData = RoomTournamentReply::ResponseData;
    using RankList = RoomTournamentReply::RankList;
    std::shared_ptr<ResponseData> _responseData = std::make_shared<ResponseData>();

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
