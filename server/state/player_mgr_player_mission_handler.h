#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/api/records/player_mission_reply.h"

namespace Quillamor::Mgrs {

// The daily and main missions.
class PlayerMgr_PlayerMissionHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerMissionHandler)
public:
    bool isInited = false;
    std::shared_ptr<API::PlayerMissionReply::ResponseData> _playerMission = std::make_shared<API::PlayerMissionReply::ResponseData>();

    // Keeps the reply itself, then refreshes the lobby bottom bar (its mission badge).
    void InitPlayerMission(std::shared_ptr<API::PlayerMissionReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
