#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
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
#include "server/state/player_mgr_player_redeem_gift_result_handler.h"
#include "server/state/player_mgr_player_room_theme_jackpot_handler.h"
#include "server/state/player_mgr_player_room_tournament_handler.h"
#include "server/state/player_mgr_player_used_asset_handler.h"
#include "server/state/store_handler_lookup.h"
#include "server/ties/counting_number_text.h"
#include "server/ties/player_icon_widget.h"
#include "server/ties/player_progress_bar.h"

namespace Quillamor::Mgrs {

// Everything the server said about the signed-in player, one handler per concern, set on the
// manager's scene object; and the fillers of the overlay bars' player widgets, which read the
// stored player record.
class PlayerMgr : public Quillamor::Frameworks::Singleton<PlayerMgr> {
    QUILL_COMPONENT(PlayerMgr)
public:
    static constexpr size_t kNameLength = 20;  // characters of a nickname shown before "..."

    quill::engine::Ref<PlayerMgr_PlayerInfoHandler> _playerInfoHandler;
    quill::engine::Ref<PlayerMgr_PlayerGiftHandler> _playerGiftHandler;
    quill::engine::Ref<PlayerMgr_PlayerUsedAssetHandler> _playerUsedAssetHandler;
    quill::engine::Ref<PlayerMgr_PlayerRoomTournamentHandler> _playerRoomTournamentHandler;
    quill::engine::Ref<PlayerMgr_PlayerRoomThemeJackpotHandler> _playerRoomThemeJackpotHandler;
    quill::engine::Ref<PlayerMgr_PlayerProfileHandler> _playerProfileHandler;
    quill::engine::Ref<PlayerMgr_PlayerMissionHandler> _playerMissionHandler;
    quill::engine::Ref<PlayerMgr_PlayerMsgNoticeHandler> _playerMsgNoticeHandler;
    quill::engine::Ref<PlayerMgr_PlayerPiggyBankHandler> _playerPiggyBankHandler;
    quill::engine::Ref<PlayerMgr_PlayerInboxHandler> _playerInboxHandler;
    quill::engine::Ref<PlayerMgr_PlayerDailyGiftHandler> _playerDailyGiftHandler;
    quill::engine::Ref<PlayerMgr_PlayerRankingHandler> _playerRankingHandler;
    quill::engine::Ref<PlayerMgr_PlayerLevelUpHandler> _playerLevelUpHandler;
    quill::engine::Ref<PlayerMgr_PlayerRedeemGiftResultHandler> _playerRedeemGiftResultHandler;
    std::vector<std::shared_ptr<quill::ui::Sprite>> _vipIconSprite;  // VIP badges, index = VIP level - 1

    // The handler in one of the store's fields, or null with an error (`FindStoreHandler`).
    template <class Handler>
    static Handler* Find(quill::engine::Ref<Handler> PlayerMgr::*field) {
        return FindStoreHandler(field);
    }

    // The nickname whole up to 20 characters (code points, never part of one), else its first 20
    // followed by "...".
    static std::string GetTransformedPlayerName(std::string_view nickname);

    // --- the overlay bars' widgets; an absent widget is left alone
    void UpdateCoin(CountingNumberText* coinText) const;
    void UpdatePlayerName(quill::ui::Text* nameText) const;
    void updatePlayerIcon(PlayerIconWidget* icon) const;
    void UpdateInboxCount(CountingNumberText* countText, quill::engine::GameObject* container) const;
    void UpdateLvExp(PlayerProgressBar* bar) const { InitBar(bar); }
    void UpdateVIPExp(PlayerProgressBar* bar) const { InitBar(bar); }
    void UpdateLvNumber(CountingNumberText* levelText) const;
    void CustomUpdateLvNumber(CountingNumberText* levelText, int level) const;
    // The VIP badge: VIP level - 1 kept within the badges; hidden without a badge there.
    void UpdateVIP(quill::ui::Image* badge) const;
    // Savings / maximum (0 when the maximum is 0 or less or a value does not parse) as the
    // image's fill; returns it.
    float UpdatePiggyBankProgress(quill::ui::Image* progress) const;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    // The stored player record; null, with an error line, when the scene has no record handler.
    std::shared_ptr<PlayerData> PlayerInfo() const;
    void InitBar(PlayerProgressBar* bar) const;
};

}  // namespace Quillamor::Mgrs
