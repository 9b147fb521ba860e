#include "tests/server/requests/tasks/request_units_fixture.h"

#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/ui/ui_mgr.h"
#include "server/api/server_mode_mgr.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"
#include "server/requests/catalogue/api_get_asset_bundle_list.h"
#include "server/requests/catalogue/api_get_asset_list.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/catalogue/api_get_icons_detail.h"
#include "server/requests/catalogue/api_get_mega_jackpot.h"
#include "server/requests/catalogue/api_get_promotion_info.h"
#include "server/requests/catalogue/api_get_special_promotion.h"
#include "server/requests/player/api_get_piggy_bank.h"
#include "server/requests/player/api_get_player_daily_gift.h"
#include "server/requests/player/api_get_player_gift.h"
#include "server/requests/player/api_get_player_inbox.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_mission.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/player/api_get_player_used_asset.h"
#include "server/requests/player/api_post_create_player_used_asset.h"
#include "server/requests/player/api_put_cancel_player_used_asset.h"
#include "server/requests/social/api_post_player_ranking.h"
#include "server/requests/social/api_put_redeem.h"
#include "server/requests/social/api_put_redeem_spin_progress_gift.h"

namespace Quillamor::API::Testing {

void RequestUnitsTest::SetUp() {
    RequestsTest::SetUp();
    auto& m = apiMgr->_apiMethods;
    m._apiGetAllCasinoNRoom = AddTemplate<APIGetAllCasinoNRoom>();
    m._apiGetAllRoomThemeJackpot = AddTemplate<APIGetAllRoomThemeJackpot>();
    m._apiGetAssetBundleList = AddTemplate<APIGetAssetBundleList>();
    m._apiGetAssetList = AddTemplate<APIGetAssetList>();
    m._apiGetGameConfig = AddTemplate<APIGetGameConfig>();
    m._apiGetGameProduct = AddTemplate<APIGetGameProduct>();
    m._apiGetIconsDetail = AddTemplate<APIGetIconsDetail>();
    m._apiGetMegaJackpot = AddTemplate<APIGetMegaJackpot>();
    m._apiGetPromotionList = AddTemplate<APIGetPromotionInfo>();
    m._apiGetSpecialPromotion = AddTemplate<APIGetSpecialPromotion>();
    m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
    m._apiGetPlayerProfile = AddTemplate<APIGetPlayerProfile>();
    m._apiGetPlayerGift = AddTemplate<APIGetPlayerGift>();
    m._apiGetPlayerDailyGift = AddTemplate<APIGetPlayerDailyGift>();
    m._apiGetPlayerInbox = AddTemplate<APIGetPlayerInbox>();
    m._apiGetPlayerMission = AddTemplate<APIGetPlayerMission>();
    m._apiGetPlayerUsedAsset = AddTemplate<APIGetPlayerUsedAsset>();
    m._apiPostCreatePlayerUsedAsset = AddTemplate<APIPostCreatePlayerUsedAsset>();
    m._apiPutCancelPlayerUsedAsset = AddTemplate<APIPutCancelPlayerUsedAsset>();
    m._apiGetPiggyBank = AddTemplate<APIGetPiggyBank>();
    m._APIPostPlayerRanking = AddTemplate<APIPostPlayerRanking>();
    m._apiPutRedeem = AddTemplate<APIPutRedeem>();
    m._apiPutRedeemSpinProgressGift = AddTemplate<APIPutRedeemSpinProgressGift>();

    auto* overlay = world.CreateObject("OverlayBar")->AddComponent<OverlayBarDouble>();
    overlay->journal = bars;
    overlay->topBar = world.CreateObject("TopBar", overlay->gameObject())->AddComponent<TopBarDouble>();
    overlay->topBar->journal = bars;
    auto* views = uiMgr->gameObject()->AddComponent<Quillamor::Mgrs::UIMgr_UIViewHandler>();
    uiMgr->_uiViewHandler = views;
    views->_uiContainer._overlayBarUI = overlay;
    loginChains = world.CreateObject("LoginScreen")->AddComponent<LoginChainsDouble>();
    auto* serverMode = world.CreateObject("ServerModeMgr");
    serverMode->SetActive(false);
    serverMode->AddComponent<Quillamor::Mgrs::ServerModeMgr>()->UseDevServer(server.BaseUrl());
    serverMode->SetActive(true);

    LogIn();
    HoldBoosters(server);
    SelectRoom(0);
    server.ClearRequests();
    log.Clear();
}

Quillamor::Task::TaskQueue* RequestUnitsTest::Run(std::initializer_list<Quillamor::Task::Task*> units, const std::string& name) {
    auto* queue = Quillamor::Task::TaskQueue::CreateTaskQueue(name);
    for (Quillamor::Task::Task* unit : units) queue->AddtoQueue(unit, {}, -1);
    Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
    return queue;
}

bool RequestUnitsTest::Finish(const quill::engine::Ref<Quillamor::Task::Task>& unit, int maxFrames) {
    return StepUntil(
        [&] { return unit.Get() == nullptr || unit->_isDone || unit->_taskState == Quillamor::Task::TaskState::OnTerminate; },
        maxFrames);
}

Quillamor::UIs::UIPopupError* RequestUnitsTest::AlertAfterRetries() {
    StepUntil([&] { return dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup()) != nullptr; });
    return ShownAlert();
}

bool RequestUnitsTest::TopBarRefreshed() {
    bool refreshed = false;
    for (const std::string& line : *bars) refreshed = refreshed || line.rfind("TopBar Update", 0) == 0;
    bars->clear();
    return refreshed;
}

}  // namespace Quillamor::API::Testing
