#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "server/records/player_mission_reply.h"
#include "server/ties/counting_number_text.h"

namespace Quillamor::Mgrs {

// The daily and main missions.
class PlayerMgr_PlayerMissionHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerMissionHandler)
public:
    bool isInited = false;
    std::shared_ptr<Quillamor::API::PlayerMissionReply::ResponseData> _playerMission = std::make_shared<Quillamor::API::PlayerMissionReply::ResponseData>();

    // Keeps the reply itself, then refreshes the lobby bottom bar (its mission badge).
    void InitPlayerMission(std::shared_ptr<Quillamor::API::PlayerMissionReply::ResponseData> reply);
    // Missions whose reward can be claimed ("claimBtn" "true" in any case).
    int GetCompletedDailyMissionNumber() const;
    int GetCompletedMainMissionNumber() const;
    // The claimable missions as a badge: hidden, with its container, when there are none.
    void UpdateMissionCount(CountingNumberText* countText, quill::engine::GameObject* container) const;

private:
    static int Claimable(const std::vector<Quillamor::API::PlayerMissionReply::MissionInfo>& missions);
};

}  // namespace Quillamor::Mgrs
