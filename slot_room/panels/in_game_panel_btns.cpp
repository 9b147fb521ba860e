#include "slot_room/panels/in_game_panel_btns.h"

#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"

namespace Quillamor::Events {

namespace {

Quillamor::Mgrs::UIMgr_UIViewHandler* Views() {
    auto* ui = Quillamor::Mgrs::UIMgr::instance();
    return ui != nullptr ? ui->_uiViewHandler.Get() : nullptr;
}

// One panel open at a time: a panel that ends open closes the other.
template <class Panel>
void ToggleClosingOther(Panel* panel, void (Quillamor::Mgrs::UIMgr_UIViewHandler::*closeOther)()) {
    if (panel == nullptr || panel->PlayAnimation() != Quillamor::UIs::InGamePanelState::OnOpen) return;
    if (auto* views = Views()) (views->*closeOther)();
}

}  // namespace

void Event_UIInGameJackpotNRanking_OpenBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    ToggleClosingOther(_inGameJackpotNRankingUI.Get(), &Quillamor::Mgrs::UIMgr_UIViewHandler::CloseUIInGameRoomThemeJackpot);
}

void Event_UIInGameJackpotNRanking_OpenBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_inGameJackpotNRankingUI", _inGameJackpotNRankingUI);
}

void Event_UIInGameRoomThemeJackpot_OpenBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    ToggleClosingOther(_inGameRoomThemeJackpotUI.Get(), &Quillamor::Mgrs::UIMgr_UIViewHandler::CloseUIInGameJackpotNRanking);
}

void Event_UIInGameRoomThemeJackpot_OpenBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_inGameRoomThemeJackpotUI", _inGameRoomThemeJackpotUI);
}

void Event_UIInGameRoomThemeJackpot_showInfoBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_inGameRoomThemeJackpotUI) _inGameRoomThemeJackpotUI->ToogleInfoPanel();
}

void Event_UIInGameRoomThemeJackpot_showInfoBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_inGameRoomThemeJackpotUI", _inGameRoomThemeJackpotUI);
}

}  // namespace Quillamor::Events
