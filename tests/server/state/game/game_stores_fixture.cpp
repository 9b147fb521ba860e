#include "tests/server/state/game/game_stores_fixture.h"

#include "server/api/server_mode_mgr.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"
#include "server/requests/catalogue/api_get_asset_bundle_list.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/state/store_objects.h"

namespace Quillamor::Mgrs::Testing {

void StoreNeighbours::Awake() {
    Quillamor::Frameworks::Provide<Quillamor::API::ISpinBetSource>(this);
    Quillamor::Frameworks::Provide<ISlotResultReceiver>(this);
    Quillamor::Frameworks::Provide<IGameProductReceiver>(this);
}

void GameStoresTest::SetUp() {
    APITest::SetUp();
    NewDevice();
    auto* mode = world.CreateObject("ServerModeMgr");
    mode->SetActive(false);
    mode->AddComponent<ServerModeMgr>()->UseDevServer(server.BaseUrl());
    mode->SetActive(true);

    gameMgr = BuildGameMgr(world);
    neighbours = world.CreateObject("Neighbours")->AddComponent<StoreNeighbours>();

    auto& m = apiMgr->_apiMethods;
    m._apiGetGameConfig = AddTemplate<Quillamor::API::APIGetGameConfig>();
    m._apiGetAllCasinoNRoom = AddTemplate<Quillamor::API::APIGetAllCasinoNRoom>();
    m._apiGetAssetBundleList = AddTemplate<Quillamor::API::APIGetAssetBundleList>();
    m._apiGetAllRoomThemeJackpot = AddTemplate<Quillamor::API::APIGetAllRoomThemeJackpot>();
    m._apiGetGameProduct = AddTemplate<Quillamor::API::APIGetGameProduct>();
    m._apiPostCreateSlotBetGame = AddTemplate<Quillamor::API::APIPostCreateSlotBet>();
    LogIn();
    Step();  // the managers' first frame
    log.Clear();
}

void GameStoresTest::TearDown() { GameDevice::Of(world).Use(nullptr); }

void GameStoresTest::NewDevice() {
    // The world holds a plain pointer, and the assignment below destroys the old device, so it is
    // detached first.
    GameDevice::Of(world).Use(nullptr);
    device = std::make_unique<quill::sdk::LocalDevice>(persistent.Path());
    GameDevice::Of(world).Use(device.get());
}

void GameStoresTest::ServeRest(std::string_view subPath, std::string body) {
    server.InjectFault({.kind = quill::test::FaultKind::Body, .path = Path(subPath), .body = std::move(body)});
}

void GameStoresTest::ServeGameConfig(std::string body) {
    // Given from the server's root, without Path(), because this file does not lie under the REST
    // base.
    server.InjectFault({.kind = quill::test::FaultKind::Body, .path = "/json/slot/gameConfig.js", .body = std::move(body)});
}

}  // namespace Quillamor::Mgrs::Testing
