#include "server/state/store_objects.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "server/state/promotion_mgr.h"
#include "server/state/room_scene_switch_stores.h"
#include "server/state/selected_room_source.h"

namespace Quillamor::Mgrs {

namespace {

// Adds the handler named by `field` beside the manager and sets the field to it.
template <class Mgr, class Handler>
void AddHandler(Mgr* mgr, quill::engine::Ref<Handler> Mgr::*field) {
    // `Handler` is deduced from the field's type, so naming the field alone decides which
    // component is created.
    mgr->*field = mgr->gameObject()->template AddComponent<Handler>();
}

}  // namespace

GameMgr* BuildGameMgr(quill::engine::World& world) {
    auto* mgr = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    AddHandler(mgr, &GameMgr::_gameConfigerHandler);
    AddHandler(mgr, &GameMgr::_allCasinoNRoomHandler);
    AddHandler(mgr, &GameMgr::_assetBundleInfoHandler);
    AddHandler(mgr, &GameMgr::_casinoRoomSlotBetHandler);
    AddHandler(mgr, &GameMgr::_switchSceneUpdateHandler);
    AddHandler(mgr, &GameMgr::_assetListHandler);
    AddHandler(mgr, &GameMgr::_gameProductHandler);
    AddHandler(mgr, &GameMgr::_allRoomThemeJackpotHandler);
    AddHandler(mgr, &GameMgr::_casinoIconsDetailHandler);
    AddHandler(mgr, &GameMgr::_specialPromotionHandler);
    AddHandler(mgr, &GameMgr::_promotionInfoHandler);
    AddHandler(mgr, &GameMgr::_megaJackpotHandler);
    mgr->gameObject()->AddComponent<RoomSceneSwitchStores>();
    mgr->gameObject()->AddComponent<SelectedRoomSource>();
    return mgr;
}

// The badge sprites are not set here; while that list is empty, `UpdateVIP` hides the badge it is
// given.
PlayerMgr* BuildPlayerMgr(quill::engine::World& world) {
    auto* mgr = world.CreateObject("PlayerMgr")->AddComponent<PlayerMgr>();
    AddHandler(mgr, &PlayerMgr::_playerInfoHandler);
    AddHandler(mgr, &PlayerMgr::_playerGiftHandler);
    AddHandler(mgr, &PlayerMgr::_playerUsedAssetHandler);
    AddHandler(mgr, &PlayerMgr::_playerRoomTournamentHandler);
    AddHandler(mgr, &PlayerMgr::_playerRoomThemeJackpotHandler);
    AddHandler(mgr, &PlayerMgr::_playerProfileHandler);
    AddHandler(mgr, &PlayerMgr::_playerMissionHandler);
    AddHandler(mgr, &PlayerMgr::_playerMsgNoticeHandler);
    AddHandler(mgr, &PlayerMgr::_playerPiggyBankHandler);
    AddHandler(mgr, &PlayerMgr::_playerInboxHandler);
    AddHandler(mgr, &PlayerMgr::_playerDailyGiftHandler);
    AddHandler(mgr, &PlayerMgr::_playerRankingHandler);
    AddHandler(mgr, &PlayerMgr::_playerLevelUpHandler);
    AddHandler(mgr, &PlayerMgr::_playerRedeemGiftResultHandler);
    return mgr;
}

PromotionMgr* BuildPromotionMgr(quill::engine::World& world) {
    return world.CreateObject("PromotionMgr")->AddComponent<PromotionMgr>();
}

}  // namespace Quillamor::Mgrs
