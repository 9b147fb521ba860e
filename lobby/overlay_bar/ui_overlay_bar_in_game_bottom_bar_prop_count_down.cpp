#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar_prop_count_down.h"

#include <optional>
#include <string>

#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "server/state/countdown_anchor.h"
#include "server/state/countdown_clocks.h"
#include "server/state/player_mgr.h"
#include "server/state/player_mgr_player_used_asset_handler.h"

namespace {

using Quillamor::Mgrs::PlayerMgr;
using Quillamor::Mgrs::PlayerMgr_PlayerUsedAssetHandler;

PlayerMgr_PlayerUsedAssetHandler* Store() { return PlayerMgr::Find(&PlayerMgr::_playerUsedAssetHandler); }

}  // namespace

void UIOverlayBar_InGameBottomBar_PropCountDown::Register() {
    PlayerMgr_PlayerUsedAssetHandler* store = Store();
    if (_registered || store == nullptr) return;
    _registered = true;
    store->AddInitPlayerUsedAssetCB(quill::engine::Callback<>::Method(this, &UIOverlayBar_InGameBottomBar_PropCountDown::Init));
}

void UIOverlayBar_InGameBottomBar_PropCountDown::OnDisable() {
    PlayerMgr_PlayerUsedAssetHandler* store = Store();
    if (!_registered || store == nullptr) return;
    _registered = false;
    store->RemoveInitPlayerUsedAssetCB(quill::engine::Callback<>::Method(this, &UIOverlayBar_InGameBottomBar_PropCountDown::Init));
}

void UIOverlayBar_InGameBottomBar_PropCountDown::Init() {
    _isInited = false;
    _isEnd = false;
    const PlayerMgr_PlayerUsedAssetHandler* store = Store();
    if (store == nullptr || store->_usedAssetInfo->usedAsset.empty()) return Show("", false);
    const auto& boosters = store->_usedAssetInfo->usedAsset;
    if (boosters.size() >= 2) return Show(kManyBoosters, true);
    const std::optional<int64_t> span = Quillamor::Mgrs::ServerSpan(store->_usedAssetInfo->sysdate, boosters.front().endDate);
    _isInited = true;
    if (!span || *span <= 0) return End();
    _expectedLocalEndDateTime = Quillamor::Mgrs::MomentAfter(store->_initDateTime, *span);
    const int64_t left = _expectedLocalEndDateTime - Quillamor::Mgrs::CountdownClocks::Of(world()).LocalNow();
    if (left <= 0) return End();
    ShowLeft(left);
}

void UIOverlayBar_InGameBottomBar_PropCountDown::Update() {
    if (!_isInited || _isEnd) return;
    const int64_t left = _expectedLocalEndDateTime - Quillamor::Mgrs::CountdownClocks::Of(world()).LocalNow();
    if (left > 0) {
        ShowLeft(left);
    } else {
        End();
    }
}

void UIOverlayBar_InGameBottomBar_PropCountDown::ShowLeft(int64_t leftMs) {
    _isEnd = false;
    if (_countDownTxt) _countDownTxt->text = Quillamor::Mgrs::CountdownText(leftMs, " : ");
    if (_countDownBg) _countDownBg->gameObject()->SetActive(true);
}

void UIOverlayBar_InGameBottomBar_PropCountDown::End() {
    _isEnd = true;
    Show("", false);
}

void UIOverlayBar_InGameBottomBar_PropCountDown::Show(const char* text, bool background) {
    if (_countDownTxt) _countDownTxt->text = text;
    if (_countDownBg) _countDownBg->gameObject()->SetActive(background);
}

void UIOverlayBar_InGameBottomBar_PropCountDown::Fields(quill::engine::FieldVisitor& v) {
    v("_countDownTxt", _countDownTxt);
    v("_countDownBg", _countDownBg);
    v("_isInited", _isInited);
    v("_isEnd", _isEnd);
    v("_expectedLocalEndDateTime", _expectedLocalEndDateTime);
}
