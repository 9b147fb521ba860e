#include "features/inbox/register_inbox_components.h"

#include "core/framework/register_game_components.h"
#include "features/inbox/event_ui_popup_mail_box_gift_collect_btn.h"
#include "features/inbox/event_ui_popup_mail_box_switch_tab_btn.h"
#include "features/inbox/event_ui_popup_mission_claim_btn.h"
#include "features/inbox/event_ui_popup_mission_switch_tab_btn.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mail_box_gift_prefab.h"
#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"
#include "features/inbox/ui_popup_mail_box_mesage_prefab.h"
#include "features/inbox/ui_popup_mail_box_message_tab_handler.h"
#include "features/inbox/ui_popup_mission.h"
#include "features/inbox/ui_popup_mission_mission_prefab.h"

namespace Quillamor::UIs {

void RegisterInboxComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupMission, UIPopupMission_MissionPrefab, Quillamor::Events::EventUIPopupMissionClaimBtn,
                           Quillamor::Events::EventUIPopupMissionSwitchTabBtn, UIPopupMailBox, UIPopupMailBox_MessageTabHandler,
                           UIPopupMailBox_MesagePrefab, UIPopupMailBox_GiftTabHandler, UIPopupMailBox_GiftPrefab,
                           Quillamor::Events::EventUIPopupMailBoxGiftCollectBtn, Quillamor::Events::EventUIPopupMailBoxSwitchTabBtn>(world);
}

}  // namespace Quillamor::UIs
