/*
 * Registers the component types of the mission and mailbox popups with the given world in one
 * call.
 */
#include "features/inbox/register_inbox_components.h"

#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mission.h"
#include "features/register_game_components.h"

namespace Quillamor::UIs {

void RegisterInboxComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupMission, UIPopupMailBox>(world);
}

}  // namespace Quillamor::UIs
