#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/player_mission_reply.h"

namespace Quillamor::Data::UIPopups {

// The player's missions as the mission store holds them.
class DataUIPopupMission : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::PlayerMissionReply::ResponseData> _playerMissionData;
};

}  // namespace Quillamor::Data::UIPopups
