#include "server/state/game_mgr_all_room_theme_jackpot_handler.h"

#include <algorithm>

#include "core/debug/game_log.h"

namespace Quillamor::Mgrs {

void GameMgr_AllRoomThemeJackpotHandler::InitAllRoomThemeJackpot(std::shared_ptr<Quillamor::API::AllRoomThemeJackpotReply::ResponseData> reply) {
    if (reply == nullptr) {
        GameLogWarning(DebugMsgCategory::GameInfo, "Theme jackpots arrived without a record: the last ones stay");
        return;
    }
    _allRoomThemeJackpotData = std::move(reply);
    _isInited = true;
}

void GameMgr_AllRoomThemeJackpotHandler::RefreshLobbyThemeJackpotUI() {
    // There is no `_isInited` check here, so a refresh before the first reply sends two empty
    // lists.
    Lists lists = CurrentLists();
    _updateProgressCB(std::move(lists.casinos), std::move(lists.jackpots));
}

void GameMgr_AllRoomThemeJackpotHandler::AddUpdateProgresCB(const Observer& observer) {
    _updateProgressCB += observer;
    if (!_isInited) return;
    Lists lists = CurrentLists();
    // Calls the new observer alone; the others are not told again.
    observer(std::move(lists.casinos), std::move(lists.jackpots));
}

bool GameMgr_AllRoomThemeJackpotHandler::HasThemeJackpot(const std::string& casinoId) const {
    const auto& list = _allRoomThemeJackpotData->themeJackpotList;
    const bool has = std::ranges::any_of(list, [&](const auto& entry) { return entry.casino == casinoId; });
    GameLog(DebugMsgCategory::GameInfo, "Check casino [" + casinoId + (has ? "] has theme jackpot" : "] no theme jackpot"));
    return has;
}

GameMgr_AllRoomThemeJackpotHandler::Lists GameMgr_AllRoomThemeJackpotHandler::CurrentLists() const {
    Lists lists;
    for (const auto& entry : _allRoomThemeJackpotData->themeJackpotList) {
        // Both lists grow together, so index 2 in one belongs to index 2 in the other.
        lists.casinos.push_back(entry.casino);
        lists.jackpots.push_back(entry.themeJackpot);
    }
    return lists;
}

}  // namespace Quillamor::Mgrs
