#include "server/state/player_mgr.h"

namespace Quillamor::Mgrs {

void PlayerMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_playerInfoHandler", _playerInfoHandler);
    v("_playerGiftHandler", _playerGiftHandler);
    v("_playerUsedAssetHandler", _playerUsedAssetHandler);
    v("_playerProfileHandler", _playerProfileHandler);
    v("_playerMissionHandler", _playerMissionHandler);
    v("_playerMsgNoticeHandler", _playerMsgNoticeHandler);
    v("_playerPiggyBankHandler", _playerPiggyBankHandler);
    v("_playerInboxHandler", _playerInboxHandler);
    v("_playerDailyGiftHandler", _playerDailyGiftHandler);
    v("_playerRankingHandler", _playerRankingHandler);
    v("_playerRedeemGiftResultHandler", _playerRedeemGiftResultHandler);
    v("_playerRoomTournamentHandler", _playerRoomTournamentHandler);
    v("_playerRoomThemeJackpotHandler", _playerRoomThemeJackpotHandler);
    v("_playerLevelUpHandler", _playerLevelUpHandler);
}

}  // namespace Quillamor::Mgrs
