/*
 * Reads the level-up gifts out of the current spin result held by the game manager's bet handler,
 * rather than keeping a list here.
 */
#include "server/state/player_mgr_player_level_up_handler.h"

#include "server/state/game_mgr.h"

namespace Quillamor::Mgrs {

bool PlayerMgr_PlayerLevelUpHandler::HasLvUpGifts() const {
    auto gifts = GetLvUpGifts();
    return gifts != nullptr && !gifts->empty();
}

std::shared_ptr<std::vector<PlayerMgr_PlayerLevelUpHandler::LevelUpGift>> PlayerMgr_PlayerLevelUpHandler::GetLvUpGifts()
    const {
    auto* results = GameMgr::Find(&GameMgr::_casinoRoomSlotBetHandler);
    if (results == nullptr || results->_curSlotGameInfo == nullptr) return nullptr;
    const auto& result = results->_curSlotGameInfo;
    // Points at the member but shares ownership of the whole result, which therefore stays alive
    // while a caller holds the list.
    return std::shared_ptr<std::vector<LevelUpGift>>(result, &result->levelUpGifts);
}

}  // namespace Quillamor::Mgrs
