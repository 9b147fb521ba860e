#include "server/state/player_mgr_player_level_up_handler.h"

#include "server/state/game_mgr.h"

namespace Quillamor::Mgrs {

const std::vector<PlayerMgr_PlayerLevelUpHandler::LevelUpGift>& PlayerMgr_PlayerLevelUpHandler::GetLvUpGifts() const {
    static const std::vector<LevelUpGift> none;
    const GameMgr* gameMgr = GameMgr::instance();
    const GameMgr_CasinoRoomSlotBetHandler* spins = gameMgr != nullptr ? gameMgr->_casinoRoomSlotBetHandler.Get() : nullptr;
    return spins != nullptr && spins->_curSlotGameInfo != nullptr ? spins->_curSlotGameInfo->levelUpGifts : none;
}

}  // namespace Quillamor::Mgrs
