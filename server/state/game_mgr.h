#pragma once

#include <cstdint>

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "server/state/game_mgr_all_casino_n_room_handler.h"
#include "server/state/game_mgr_all_room_theme_jackpot_handler.h"
#include "server/state/game_mgr_asset_bundle_info_handler.h"
#include "server/state/game_mgr_asset_list_handler.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "server/state/game_mgr_casino_icons_detail_handler.h"
#include "server/state/game_mgr_game_config_handler.h"
#include "server/state/game_mgr_game_product_handler.h"
#include "server/state/game_mgr_mega_jackpot_handler.h"
#include "server/state/game_mgr_promotion_info_handler.h"
#include "server/state/game_mgr_special_promotion_handler.h"
#include "server/state/store_handler_lookup.h"
#include "server/state/game_mgr_switch_scene_update_handler.h"

namespace Quillamor::Mgrs {

// The store of what the server says about the game itself, one handler per concern; each
// handler keeps the reply record a request hands it.
class GameMgr : public Quillamor::Frameworks::Singleton<GameMgr> {
    QUILL_COMPONENT(GameMgr)
public:
    // Where the app is: set by the login flow and by entering and leaving a room.
    enum class GameStage : int32_t { Login = 0, Loading = 1, Lobby = 2, InGame = 3 };

    quill::engine::Ref<GameMgr_GameConfigHandler> _gameConfigerHandler;
    quill::engine::Ref<GameMgr_AllCasinoNRoomHandler> _allCasinoNRoomHandler;
    quill::engine::Ref<GameMgr_AssetBundleInfoHandler> _assetBundleInfoHandler;
    quill::engine::Ref<GameMgr_CasinoRoomSlotBetHandler> _casinoRoomSlotBetHandler;
    quill::engine::Ref<GameMgr_SwitchSceneUpdateHandler> _switchSceneUpdateHandler;
    quill::engine::Ref<GameMgr_AssetListHandler> _assetListHandler;
    quill::engine::Ref<GameMgr_GameProductHandler> _gameProductHandler;
    quill::engine::Ref<GameMgr_AllRoomThemeJackpotHandler> _allRoomThemeJackpotHandler;
    quill::engine::Ref<GameMgr_CasinoIconsDetailHandler> _casinoIconsDetailHandler;
    quill::engine::Ref<GameMgr_SpecialPromotionHandler> _specialPromotionHandler;
    quill::engine::Ref<GameMgr_PromotionInfoHandler> _promotionInfoHandler;
    quill::engine::Ref<GameMgr_MegaJackpotHandler> _megaJackpotHandler;

    GameStage currentStge() const { return _currentStage; }
    void currentStge(GameStage stage) { _currentStage = stage; }

    // The handler in one of the store's fields, or null with an error (`FindStoreHandler`).
    template <class Handler>
    static Handler* Find(quill::engine::Ref<Handler> GameMgr::*field) {
        return FindStoreHandler(field);
    }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // Keeps the device screen from sleeping while the game runs.
    void Start() override;

private:
    GameStage _currentStage = GameStage::Login;
};

}  // namespace Quillamor::Mgrs
