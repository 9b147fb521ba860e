#include "features/inbox/event_ui_popup_mission_claim_btn.h"

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "server/requests/tasks/task_uc_api_player_units.h"

namespace Quillamor::Events {

void EventUIPopupMissionClaimBtn::OnClickButton() {
    GiftRedeemButton::OnClickButton();
    if (!CanClick()) return;
    if (!_data) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "[" + gameObject()->name() + "] Data is null");
        return;
    }
    QueueRedeem(_data->_missionPlayerGift, Quillamor::Task::TaskUC_APIGetPlayerMission::CreateSequentialTask("Get Player Mission"));
}

void EventUIPopupMissionClaimBtn::UpdateMissionUI() {
    if (onClaimed) onClaimed();
}

}  // namespace Quillamor::Events
