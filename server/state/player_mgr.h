#pragma once

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/state/player_mgr_player_daily_gift_handler.h"
#include "server/state/player_mgr_player_gift_handler.h"
#include "server/state/player_mgr_player_inbox_handler.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/state/player_mgr_player_level_up_handler.h"
#include "server/state/player_mgr_player_mission_handler.h"
#include "server/state/player_mgr_player_msg_notice_handler.h"
#include "server/state/player_mgr_player_piggy_bank_handler.h"
#include "server/state/player_mgr_player_profile_handler.h"
#include "server/state/player_mgr_player_ranking_handler.h"
#include "server/state/player_mgr_player_room_theme_jackpot_handler.h"
#include "server/state/player_mgr_player_room_tournament_handler.h"
#include "server/state/player_mgr_player_redeem_gift_result_handler.h"
#include "server/state/player_mgr_player_used_asset_handler.h"

namespace Quillamor::Mgrs {

// Everything the server said about the signed-in player, one handler per concern, set on the
// manager's scene object.
class PlayerMgr : public Frameworks::Singleton<PlayerMgr> {
    QUILL_COMPONENT(PlayerMgr)
public:
    quill::engine::Ref<PlayerMgr_PlayerInfoHandler> _playerInfoHandler;
    quill::engine::Ref<PlayerMgr_PlayerGiftHandler> _playerGiftHandler;
    quill::engine::Ref<PlayerMgr_PlayerUsedAssetHandler> _playerUsedAssetHandler;
    quill::engine::Ref<PlayerMgr_PlayerProfileHandler> _playerProfileHandler;
    quill::engine::Ref<PlayerMgr_PlayerMissionHandler> _playerMissionHandler;
    quill::engine::Ref<PlayerMgr_PlayerMsgNoticeHandler> _playerMsgNoticeHandler;
    quill::engine::Ref<PlayerMgr_PlayerPiggyBankHandler> _playerPiggyBankHandler;
    quill::engine::Ref<PlayerMgr_PlayerInboxHandler> _playerInboxHandler;
    quill::engine::Ref<PlayerMgr_PlayerDailyGiftHandler> _playerDailyGiftHandler;
    quill::engine::Ref<PlayerMgr_PlayerRankingHandler> _playerRankingHandler;
    quill::engine::Ref<PlayerMgr_PlayerRedeemGiftResultHandler> _playerRedeemGiftResultHandler;
    quill::engine::Ref<PlayerMgr_PlayerRoomTournamentHandler> _playerRoomTournamentHandler;
    quill::engine::Ref<PlayerMgr_PlayerRoomThemeJackpotHandler> _playerRoomThemeJackpotHandler;
    quill::engine::Ref<PlayerMgr_PlayerLevelUpHandler> _playerLevelUpHandler;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Mgrs
