#include "lobby/room_entry/event_ui_overlay_bar_back_btn.h"

#include "platform/ui/button.h"
#include "core/framework/provided.h"
#include "lobby/room_entry/task_ui_overlay_bar_on_click_back_btn.h"
#include "platform/engine/game_object.h"
#include "server/state/game_mgr.h"
#include "server/ties/slot_machine_state.h"

namespace Quillamor::Events {

using Quillamor::Mgrs::GameMgr;

void EventUIOverlayBarBackBtn::Start() {
    EventGameButton::Start();
    if (auto* sceneSwitch = GameMgr::Find(&GameMgr::_switchSceneUpdateHandler))
        sceneSwitch->AddIsInLobbyCB(Quillamor::Mgrs::GameMgr_SwitchSceneUpdateHandler::Observer::Method(this, &EventUIOverlayBarBackBtn::ToggleBtn));
}

void EventUIOverlayBarBackBtn::ToggleBtn(bool isInLobby) {
    if (gameObject()->activeSelf() != !isInLobby) gameObject()->SetActive(!isInLobby);
}

void EventUIOverlayBarBackBtn::Update() {
    const auto* machine = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ISlotMachineState>();
    const bool spinning = machine != nullptr && machine->IsSpinningOrAutoSpinning();
    if (auto* button = GetComponent<quill::ui::Button>()) button->interactable = !spinning;
}

void EventUIOverlayBarBackBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (TaskUIOverlayBar_OnClickBackBtn::IsUnderWay()) return;
    TaskUIOverlayBar_OnClickBackBtn().Init();
}

}  // namespace Quillamor::Events
