#include "lobby/overlay_bar/event_ui_overlay_bar_profile_btn.h"

#include "lobby/overlay_bar/task_ui_overlay_bar_flows.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "server/state/game_mgr.h"

namespace Quillamor::Events::UIs::UIOverlayBar::TopBar {
namespace {

using Quillamor::Mgrs::GameMgr_SwitchSceneUpdateHandler;

GameMgr_SwitchSceneUpdateHandler* LobbyFlag() {
    Quillamor::Mgrs::GameMgr* game = Quillamor::Mgrs::GameMgr::instance();
    return game != nullptr ? game->_switchSceneUpdateHandler.Get() : nullptr;
}

}  // namespace

void EventUIOverlayBarProfileBtn::Start() {
    EventGameButton::Start();
    if (GameMgr_SwitchSceneUpdateHandler* flag = LobbyFlag())
        flag->AddIsInLobbyCB(GameMgr_SwitchSceneUpdateHandler::Observer::Method(this, &EventUIOverlayBarProfileBtn::ToggleShown));
}

void EventUIOverlayBarProfileBtn::OnDestroy() {
    if (GameMgr_SwitchSceneUpdateHandler* flag = LobbyFlag())
        flag->RemoveIsInLobbyCB(GameMgr_SwitchSceneUpdateHandler::Observer::Method(this, &EventUIOverlayBarProfileBtn::ToggleShown));
}

void EventUIOverlayBarProfileBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    TaskUIOverlayBar_LobbyTopBar_OnClickProfileBtn{}.Init();
}

void EventUIOverlayBarProfileBtn::ToggleShown(bool isInLobby) {
    if (gameObject()->activeSelf() != isInLobby) gameObject()->SetActive(isInLobby);
}

}  // namespace Quillamor::Events::UIs::UIOverlayBar::TopBar
