#include "lobby/overlay_bar/ui_overlay_bar_lobby_bottom_bar.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/ui/refresh_by_name.h"
#include "lobby/effects/resource_collect_manager.h"
#include "lobby/overlay_bar/past_loading.h"
#include "server/state/count_badge.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/player_mgr.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::PlayerMgr;
using Quillamor::UIs::UIOverlayBar_LobbyBottomBarFunctionType;

// The free wheel spins of the stored inbox: 0 without an inbox, its wheel part or a count that
// does not parse.
int32_t FreeWheels() {
    PlayerMgr* store = PlayerMgr::instance();
    auto* inbox = store != nullptr ? store->_playerInboxHandler.Get() : nullptr;
    if (inbox == nullptr || inbox->_inboxInfo == nullptr || !inbox->_inboxInfo->roulette) return 0;
    return Quillamor::Mgrs::ParsedOrZero<int32_t>(inbox->_inboxInfo->roulette->amount);
}

}  // namespace

void UIOverlayBar_LobbyBottomBar::Init() {
    Quillamor::UIs::UpdateByName<UIOverlayBar_LobbyBottomBarFunctionType>(this);
}

void UIOverlayBar_LobbyBottomBar::UpdateMissionCount() {
    PlayerMgr* store = PlayerMgr::instance();
    auto* missions = store != nullptr ? store->_playerMissionHandler.Get() : nullptr;
    if (missions == nullptr) return Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, "No mission store to count the lobby's missions");
    missions->UpdateMissionCount(_missionNoticeTxt.Get(), _missionNoticeContainerObj.Get());
}

void UIOverlayBar_LobbyBottomBar::UpdateFreeWheelCount() {
    const int32_t amount = FreeWheels();
    Quillamor::Mgrs::GameLog(DebugMsgCategory::UI,
                             "Try to update wheel \n Amount: " + std::to_string(currentWheelAmount) + " -> " + std::to_string(amount));
    if (amount > currentWheelAmount && Quillamor::UIs::IsPastLoading())
        ResourceCollectManager::playNext(GameResourceType::FreeWheel, amount - currentWheelAmount);
    Quillamor::Mgrs::ShowCountBadge(_wheelNoticeTxt.Get(), _wheelNoticeContainerObj.Get(), amount, std::to_string(amount));
    currentWheelAmount = amount;
}

void UIOverlayBar_LobbyBottomBar::Fields(quill::engine::FieldVisitor& v) {
    v("_missionNoticeTxt", _missionNoticeTxt);
    v("_missionNoticeContainerObj", _missionNoticeContainerObj);
    v("_wheelNoticeTxt", _wheelNoticeTxt);
    v("_wheelNoticeContainerObj", _wheelNoticeContainerObj);
    v("currentWheelAmount", currentWheelAmount);
}
