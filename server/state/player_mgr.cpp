#include "server/state/player_mgr.h"

#include "core/debug/game_log.h"
#include "platform/data/utf8.h"

namespace Quillamor::Mgrs {

void PlayerMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_playerInfoHandler", _playerInfoHandler);
    v("_playerGiftHandler", _playerGiftHandler);
    v("_playerUsedAssetHandler", _playerUsedAssetHandler);
    v("_playerRoomTournamentHandler", _playerRoomTournamentHandler);
    v("_playerRoomThemeJackpotHandler", _playerRoomThemeJackpotHandler);
    v("_playerProfileHandler", _playerProfileHandler);
    v("_playerMissionHandler", _playerMissionHandler);
    v("_playerMsgNoticeHandler", _playerMsgNoticeHandler);
    v("_playerPiggyBankHandler", _playerPiggyBankHandler);
    v("_playerInboxHandler", _playerInboxHandler);
    v("_playerDailyGiftHandler", _playerDailyGiftHandler);
    v("_playerRankingHandler", _playerRankingHandler);
    v("_playerLevelUpHandler", _playerLevelUpHandler);
    v("_playerRedeemGiftResultHandler", _playerRedeemGiftResultHandler);
    v("_vipIconSprite", _vipIconSprite);
}

std::string PlayerMgr::GetTransformedPlayerName(std::string_view nickname) {
    const std::string_view shown = quill::data::Utf8Prefix(nickname, kNameLength);
    return shown.size() == nickname.size() ? std::string(nickname) : std::string(shown) + "...";
}

std::shared_ptr<PlayerData> PlayerMgr::PlayerInfo() const {
    const PlayerMgr_PlayerInfoHandler* handler = _playerInfoHandler.Get();
    if (handler == nullptr) GameLogError(DebugMsgCategory::GameInfo, "No PlayerMgr_PlayerInfoHandler to fill the player's widgets");
    // Before the first server record this is the handler's default, empty record rather than null.
    return handler != nullptr ? handler->_playerInfo : nullptr;
}

}  // namespace Quillamor::Mgrs
