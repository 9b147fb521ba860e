#pragma once

#include <memory>
#include <string>

#include "server/api/server_mode_mgr.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"
#include "server/requests/catalogue/api_get_android_discount_product.h"
#include "server/requests/catalogue/api_get_asset_bundle_list.h"
#include "server/requests/catalogue/api_get_asset_list.h"
#include "server/requests/catalogue/api_get_casino.h"
#include "server/requests/catalogue/api_get_game.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/catalogue/api_get_icons_detail.h"
#include "server/requests/catalogue/api_get_item_product.h"
#include "server/requests/catalogue/api_get_mega_jackpot.h"
#include "server/requests/catalogue/api_get_promotion_info.h"
#include "server/requests/catalogue/api_get_special_promotion.h"
#include "server/state/game_mgr.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::API::Testing {

// The request scene with the game store and its handlers, the server-mode manager pointed at
// the stand-in server, and a template of every catalogue request in its API manager field;
// signed in.
class CatalogueTest : public APITest {
protected:
    Quillamor::Mgrs::GameMgr* gameMgr = nullptr;
    APIGetCasino* casinoTemplate = nullptr;
    APIGetGame* gameTemplate = nullptr;

    void SetUp() override {
        APITest::SetUp();
        StartServerMode();
        StartGameStore();
        auto& m = apiMgr->_apiMethods;
        m._apiGetGameConfig = AddTemplate<APIGetGameConfig>();
        m._apiGetAllCasinoNRoom = AddTemplate<APIGetAllCasinoNRoom>();
        m._apiGetAssetBundleList = AddTemplate<APIGetAssetBundleList>();
        m._apiGetAssetList = AddTemplate<APIGetAssetList>();
        m._apiGetIconsDetail = AddTemplate<APIGetIconsDetail>();
        m._apiGetGameProduct = AddTemplate<APIGetGameProduct>();
        m._apiGetPromotionList = AddTemplate<APIGetPromotionInfo>();
        m._apiGetSpecialPromotion = AddTemplate<APIGetSpecialPromotion>();
        m._apiGetAllRoomThemeJackpot = AddTemplate<APIGetAllRoomThemeJackpot>();
        m._apiGetAndroidDiscountProduct = AddTemplate<APIGetAndroidDiscountProduct>();
        m._apiGetItemProduct = AddTemplate<APIGetItemProduct>();
        m._apiGetMegaJackpot = AddTemplate<APIGetMegaJackpot>();
        casinoTemplate = AddTemplate<APIGetCasino>();
        gameTemplate = AddTemplate<APIGetGame>();
        LogIn();
        server.ClearRequests();
        log.Clear();
    }

    template <class Handler>
    Handler* Store(quill::engine::Ref<Handler> Quillamor::Mgrs::GameMgr::*field) {
        return (gameMgr->*field).Get();
    }

    // What one call of a request class did: its outcome, and the record the clone held when it
    // reported success.
    template <class T>
    struct Call {
        std::shared_ptr<Outcome> outcome;
        std::shared_ptr<typename T::ResponseData> record;
    };

    template <class T>
    Call<T> Send(T* requestTemplate) {
        Call<T> call{Record(false), nullptr};
        auto clone = std::make_shared<quill::engine::Ref<T>>();
        auto* kept = &call.record;
        call.outcome->request->_successCB += [kept, clone] { *kept = (*clone)->_responseData; };
        *clone = T::PrepareAPI(requestTemplate, call.outcome->request);
        const Outcome& o = *call.outcome;
        EXPECT_TRUE(StepUntil([&o] { return o.success + o.fail > 0; })) << log.Text();
        return call;
    }
    template <class T>
    Call<T> Send(const Quillamor::Mgrs::APIMgr::APIMethod::Slot& field) {
        return Send(T::Template(field));
    }

private:
    void StartServerMode() {
        auto* object = world.CreateObject("ServerModeMgr");
        object->SetActive(false);
        object->AddComponent<Quillamor::Mgrs::ServerModeMgr>()->UseDevServer(server.BaseUrl());
        object->SetActive(true);
    }

    void StartGameStore() {
        auto* object = world.CreateObject("GameMgr");
        gameMgr = object->AddComponent<Quillamor::Mgrs::GameMgr>();
        gameMgr->_gameConfigerHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_GameConfigHandler>();
        gameMgr->_allCasinoNRoomHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler>();
        gameMgr->_assetBundleInfoHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_AssetBundleInfoHandler>();
        gameMgr->_assetListHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_AssetListHandler>();
        gameMgr->_gameProductHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_GameProductHandler>();
        gameMgr->_allRoomThemeJackpotHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_AllRoomThemeJackpotHandler>();
        gameMgr->_casinoIconsDetailHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_CasinoIconsDetailHandler>();
        gameMgr->_specialPromotionHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_SpecialPromotionHandler>();
        gameMgr->_promotionInfoHandler = object->AddComponent<Quillamor::Mgrs::GameMgr_PromotionInfoHandler>();
        Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId = 1;
        Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedRoomId = "101";
    }
};

}  // namespace Quillamor::API::Testing
