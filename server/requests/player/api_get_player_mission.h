#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_mission_reply.h"

namespace Quillamor::API {

// The daily and main missions.
class APIGetPlayerMission : public APIBase<APIGetPlayerMission> {
    QUILL_COMPONENT(APIGetPlayerMission)
public:
    using ResponseData = PlayerMissionReply::ResponseData;
    using MissionInfo = PlayerMissionReply::MissionInfo;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
