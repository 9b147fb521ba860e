#include "slot_room/panels/ui_in_game_room_theme_jackpot.h"

#include <algorithm>
#include <string>

#include "platform/engine/game_object.h"
#include "server/state/player_mgr_player_room_theme_jackpot_handler.h"
#include "server/state/stores.h"
#include "slot_room/panels/ui_in_game_room_theme_jackpot_info.h"

namespace Quillamor::UIs {

namespace {

using Store = Quillamor::Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler;

UIInGameRoomThemeJackpotInfo* InfoOf(const quill::engine::ObjectRef& panel) {
    return panel ? panel->GetComponent<UIInGameRoomThemeJackpotInfo>() : nullptr;
}

}  // namespace

void UIInGameRoomThemeJackpot::OnEnable() {
    if (Store* store = Quillamor::API::Stores::RoomThemeJackpot())
        store->AddUpdateProgresCB(Store::Observer::Method(this, &UIInGameRoomThemeJackpot::UpdateGameRoomThemeJackpotDisplay));
    UIInGameRoomThemeJackpotInfo* info = InfoOf(_infoPanel);
    if (info != nullptr && !info->IsOn()) info->setupInfo("1");
}

void UIInGameRoomThemeJackpot::OnDisable() {
    if (Store* store = Quillamor::API::Stores::RoomThemeJackpot())
        store->RemoveUpdateProgressCB(Store::Observer::Method(this, &UIInGameRoomThemeJackpot::UpdateGameRoomThemeJackpotDisplay));
}

void UIInGameRoomThemeJackpot::UpdateGameRoomThemeJackpotDisplay(std::vector<uint64_t> amounts) {
    const size_t paired = std::min(amounts.size(), _themeJackpotTxts.size());
    for (size_t i = 0; i < paired; ++i)
        if (_themeJackpotTxts[i]) _themeJackpotTxts[i]->SetCountingText(std::to_string(amounts[i]), false, "");
}

void UIInGameRoomThemeJackpot::PlayOnOpenAnimation() {
    if (PlayPanelState(_animator, _state, UIInGameRoomThemeJackpot_State::OnOpen)) AttachFor(_state);
}

void UIInGameRoomThemeJackpot::PlayOnCloseAnimation() {
    if (PlayPanelState(_animator, _state, UIInGameRoomThemeJackpot_State::OnClose)) AttachFor(_state);
}

UIInGameRoomThemeJackpot_State UIInGameRoomThemeJackpot::PlayAnimation() {
    TogglePanelState(_animator, _state);
    AttachFor(_state);
    return _state;
}

// The panel keeps where it stands on screen; its parent decides what it draws over.
void UIInGameRoomThemeJackpot::AttachFor(UIInGameRoomThemeJackpot_State state) {
    if (_data == nullptr) return;
    const quill::engine::ObjectRef& point =
        state == UIInGameRoomThemeJackpot_State::OnOpen ? _data->_inGameJackPotAttachmentPt1 : _data->_inGameJackPotAttachmentPt2;
    if (point) gameObject()->SetParent(point.Get(), true);
}

void UIInGameRoomThemeJackpot::ToogleInfoPanel() {
    if (UIInGameRoomThemeJackpotInfo* info = InfoOf(_infoPanel)) {
        info->openInfo(!info->IsOn());
    } else if (_infoPanel) {
        _infoPanel->SetActive(!_infoPanel->activeSelf());
    }
}

void UIInGameRoomThemeJackpot::Fields(quill::engine::FieldVisitor& v) {
    v("_animator", _animator);
    v("_themeJackpotTxts", _themeJackpotTxts);
    v("_infoPanel", _infoPanel);
}

}  // namespace Quillamor::UIs
