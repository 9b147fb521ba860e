#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar.h"

#include "core/debug/game_log.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_piggy_bank_notice.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_profile_btn.h"
#include "lobby/overlay_bar/past_loading.h"
#include "lobby/overlay_bar/player_icon_placement.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "server/state/player_mgr.h"

namespace {

using Quillamor::Mgrs::PlayerMgr;

// The player store, or null with an error line: the bar then keeps what it shows.
PlayerMgr* Store() {
    PlayerMgr* store = PlayerMgr::instance();
    if (store == nullptr) Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "No PlayerMgr to refresh the lobby top bar");
    return store;
}

}  // namespace

void UIOverlayBar_LobbyTopBar::ProgressBar::Fields(quill::engine::FieldVisitor& v) {
    v("_fillAmountImg", _fillAmountImg);
    v("_percentageTxt", _percentageTxt);
    v("_valueTxt", _valueTxt);
    v("_infoBox", _infoBox);
    v("_progressbarUI", _progressbarUI);
}

void UIOverlayBar_LobbyTopBar::UpdateCoin() {
    if (PlayerMgr* store = Store()) store->UpdateCoin(_coinTxt.Get());
}

void UIOverlayBar_LobbyTopBar::UpdatePlayerName() {
    if (PlayerMgr* store = Store()) store->UpdatePlayerName(_playerNameTxt.Get());
}

void UIOverlayBar_LobbyTopBar::UpdateIcon() {
    PlayerMgr* store = Store();
    if (store == nullptr) return;
    if (!icon) icon = CreateIcon();
    store->updatePlayerIcon(icon.Get());
}

UIElement_PlayerIcon* UIOverlayBar_LobbyTopBar::CreateIcon() {
    if (playerIconPrefab == nullptr || !iconPos) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The lobby top bar has no player icon template or place");
        return nullptr;
    }
    UIElement_PlayerIcon* created = PlacePlayerIcon(*playerIconPrefab, *iconPos.Get(), kIconSide);
    if (created == nullptr) return nullptr;
    created->onIconClicked = quill::engine::Callback<>::Method(this, &UIOverlayBar_LobbyTopBar::OnIconClicked);
    return created;
}

void UIOverlayBar_LobbyTopBar::OnIconClicked() {
    if (btn_profile) btn_profile->OnClickButton();
}

void UIOverlayBar_LobbyTopBar::UpdateInboxCount() {
    if (PlayerMgr* store = Store()) store->UpdateInboxCount(_inboxNoticeTxt.Get(), _inboxNoticeContainerObj.Get());
}

void UIOverlayBar_LobbyTopBar::UpdateLvExp() {
    PlayerMgr* store = Store();
    if (store == nullptr) return;
    store->UpdateLvExp(_lvProgressBar._progressbarUI.Get());
    store->UpdateLvExp(_lvProgressBar._infoBox.Get());
}

void UIOverlayBar_LobbyTopBar::UpdateVIPExp() {
    PlayerMgr* store = Store();
    if (store == nullptr) return;
    store->UpdateVIPExp(_vpProgressBar._progressbarUI.Get());
    store->UpdateVIPExp(_vpProgressBar._infoBox.Get());
}

void UIOverlayBar_LobbyTopBar::UpdatePiggyBankProgress() {
    PlayerMgr* store = Store();
    if (store == nullptr) return;
    const float fill = store->UpdatePiggyBankProgress(_piggyBankFillAmountImg.Get());
    if (_piggyBankFullEffectObj) _piggyBankFullEffectObj->SetActive(fill >= 1);
    if (piggyBankNotice && Quillamor::UIs::IsPastLoading()) piggyBankNotice->showNotice(fill);
}

void UIOverlayBar_LobbyTopBar::UpdateLvNumber() {
    if (PlayerMgr* store = Store()) store->UpdateLvNumber(_lvProgressBar._valueTxt.Get());
}

void UIOverlayBar_LobbyTopBar::CustomUpdateLvNumber(int lvNum) {
    if (PlayerMgr* store = Store()) store->CustomUpdateLvNumber(_lvProgressBar._valueTxt.Get(), lvNum);
}

void UIOverlayBar_LobbyTopBar::resetProgressBarValue() {
    if (UIOverlayBar_LobbyTopBar_ProgressBarInfoBox* box = _lvProgressBar._infoBox.Get()) box->reset();
}

void UIOverlayBar_LobbyTopBar::Fields(quill::engine::FieldVisitor& v) {
    v("_coinTxt", _coinTxt);
    v("_playerNameTxt", _playerNameTxt);
    v("iconPos", iconPos);
    v("playerIconPrefab", playerIconPrefab);
    v("btn_profile", btn_profile);
    v("_infoBoxExp", _infoBoxExp);
    v("_infoBoxVp", _infoBoxVp);
    v("_lvProgressBar", _lvProgressBar);
    v("_vpProgressBar", _vpProgressBar);
    v("_piggyBankFillAmountImg", _piggyBankFillAmountImg);
    v("_piggyBankFullEffectObj", _piggyBankFullEffectObj);
    v("piggyBankNotice", piggyBankNotice);
    v("_inboxNoticeTxt", _inboxNoticeTxt);
    v("_inboxNoticeContainerObj", _inboxNoticeContainerObj);
    v("icon", icon);
}
