#include "server/state/player_mgr_player_mission_handler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/data/text.h"
#include "server/state/count_badge.h"
#include "server/state/view_handler_of_scene.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerMissionHandler::InitPlayerMission(std::shared_ptr<Quillamor::API::PlayerMissionReply::ResponseData> reply) {
    _playerMission = std::move(reply);
    isInited = true;
    if (UIMgr_UIViewHandler* views = ViewHandlerOfScene()) views->UpdateUIOverlayLobbyBottomBarText();
}

int PlayerMgr_PlayerMissionHandler::Claimable(const std::vector<Quillamor::API::PlayerMissionReply::MissionInfo>& missions) {
    return static_cast<int>(std::ranges::count_if(missions, [](const auto& mission) { return quill::data::EqualsIgnoreCase(mission.claimBtn, "true"); }));
}

int PlayerMgr_PlayerMissionHandler::GetCompletedDailyMissionNumber() const {
    return _playerMission != nullptr ? Claimable(_playerMission->daily) : 0;
}

int PlayerMgr_PlayerMissionHandler::GetCompletedMainMissionNumber() const {
    return _playerMission != nullptr ? Claimable(_playerMission->main) : 0;
}

void PlayerMgr_PlayerMissionHandler::UpdateMissionCount(CountingNumberText* countText, quill::engine::GameObject* container) const {
    // One badge covers both lists: 2 claimable daily and 1 claimable main mission give 3, and
    // without a reply it is 0.
    const int claimable = GetCompletedDailyMissionNumber() + GetCompletedMainMissionNumber();
    ShowCountBadge(countText, container, claimable, std::to_string(claimable));
}

}  // namespace Quillamor::Mgrs
