#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/analytics/game_analytics.h"
#include "core/ui/ui_mgr.h"
#include "platform/sdk/local_sdk.h"
#include "server/requests/player/api_get_piggy_bank.h"
#include "server/requests/player/api_get_player_daily_gift.h"
#include "server/requests/player/api_get_player_gift.h"
#include "server/requests/player/api_get_player_inbox.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_mission.h"
#include "server/requests/player/api_get_player_msg_notice.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/player/api_get_player_used_asset.h"
#include "server/requests/player/api_post_create_player_used_asset.h"
#include "server/requests/player/api_put_cancel_player_used_asset.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "tests/core/ui/screen_doubles.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::API::Testing {

// The request scene of the API tests plus the player requests' templates, the player and game
// stores, the overlay bars (journaling every refresh) and the analytics stand-in; signed in as the
// seeded device player.
class PlayerRequestTest : public APITest {
protected:
    quill::sdk::LocalSdk sdk{world};
    Quillamor::Mgrs::PlayerMgr* playerMgr = nullptr;
    Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler* rooms = nullptr;
    std::shared_ptr<Journal> bars = std::make_shared<Journal>();

    void SetUp() override {
        APITest::SetUp();
        GameAnalytics::Of(world).Use(&sdk.analytics());
        AddPlayerTemplates();
        AddStores();
        AddOverlayBars();
        LogIn();
        log.Clear();
        bars->clear();
    }
    void TearDown() override {
        GameAnalytics::Of(world).Use(nullptr);
        HoldBoosters(server, 0);  // the player record of the next test lists no boosters
    }

    // Prepares a call of the template in `slot` and steps until it reports.
    template <class T>
    std::shared_ptr<Outcome> Call(Quillamor::Mgrs::APIMgr::APIMethod::Slot Quillamor::Mgrs::APIMgr::APIMethod::*slot, bool retry = false) {
        auto outcome = Record(retry);
        T::PrepareAPI(T::Template(apiMgr->_apiMethods.*slot), outcome->request);
        EXPECT_TRUE(StepUntil([&] { return outcome->success + outcome->fail + outcome->cancel > 0; })) << log.Text();
        return outcome;
    }
    template <class T>
    T* TemplateIn(Quillamor::Mgrs::APIMgr::APIMethod::Slot Quillamor::Mgrs::APIMgr::APIMethod::*slot) {
        return T::Template(apiMgr->_apiMethods.*slot);
    }

    // The bar refreshes journaled so far ("TopBar UpdateCoin", ...), emptied.
    Journal TakeBars() { return std::exchange(*bars, {}); }
    static bool Refreshed(const Journal& journal, const std::string& bar) {
        for (const std::string& line : journal)
            if (line.rfind(bar + " Update", 0) == 0) return true;
        return false;
    }

private:
    void AddPlayerTemplates() {
        auto& t = apiMgr->_apiMethods;
        t._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
        t._apiGetPlayerProfile = AddTemplate<APIGetPlayerProfile>();
        t._apiGetPlayerGift = AddTemplate<APIGetPlayerGift>();
        t._apiGetPlayerDailyGift = AddTemplate<APIGetPlayerDailyGift>();
        t._apiGetPlayerInbox = AddTemplate<APIGetPlayerInbox>();
        t._apiGetPlayerMission = AddTemplate<APIGetPlayerMission>();
        t._apiGetPlayerMsgNotice = AddTemplate<APIGetPlayerMsgNotice>();
        t._apiGetPlayerUsedAsset = AddTemplate<APIGetPlayerUsedAsset>();
        t._apiPostCreatePlayerUsedAsset = AddTemplate<APIPostCreatePlayerUsedAsset>();
        t._apiPutCancelPlayerUsedAsset = AddTemplate<APIPutCancelPlayerUsedAsset>();
        t._apiGetPiggyBank = AddTemplate<APIGetPiggyBank>();
    }

    void AddStores() {
        auto* players = world.CreateObject("PlayerMgr");
        playerMgr = players->AddComponent<Quillamor::Mgrs::PlayerMgr>();
        playerMgr->_playerInfoHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler>();
        playerMgr->_playerGiftHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerGiftHandler>();
        playerMgr->_playerUsedAssetHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerUsedAssetHandler>();
        playerMgr->_playerProfileHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerProfileHandler>();
        playerMgr->_playerMissionHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerMissionHandler>();
        playerMgr->_playerMsgNoticeHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerMsgNoticeHandler>();
        playerMgr->_playerPiggyBankHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerPiggyBankHandler>();
        playerMgr->_playerInboxHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerInboxHandler>();
        playerMgr->_playerDailyGiftHandler = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerDailyGiftHandler>();
        auto* game = world.CreateObject("GameMgr");
        game->AddComponent<Quillamor::Mgrs::GameMgr>()->_allCasinoNRoomHandler = rooms =
            game->AddComponent<Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler>();
    }

    template <class View>
    View* AddView(quill::engine::GameObject* parent, const char* name) {
        View* view = world.CreateObject(name, parent)->AddComponent<View>();
        view->journal = bars;
        return view;
    }

    void AddOverlayBars() {
        auto* overlay = AddView<OverlayBarDouble>(nullptr, "OverlayBar");
        overlay->topBar = AddView<TopBarDouble>(overlay->gameObject(), "TopBar");
        overlay->bottomBar = AddView<JournalingView>(overlay->gameObject(), "BottomBar");
        auto* views = uiMgr->gameObject()->AddComponent<Quillamor::Mgrs::UIMgr_UIViewHandler>();
        uiMgr->_uiViewHandler = views;
        views->_uiContainer._overlayBarUI = overlay;
    }
};

}  // namespace Quillamor::API::Testing
