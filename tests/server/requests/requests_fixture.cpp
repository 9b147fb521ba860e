#include "tests/server/requests/requests_fixture.h"

#include "server/requests/session/api_apple_login.h"
#include "server/requests/session/api_facebook_login.h"
#include "server/requests/session/api_post_apple_register.h"
#include "server/requests/session/api_post_facebook_register.h"
#include "server/requests/session/api_post_login.h"
#include "server/requests/session/api_post_register.h"
#include "server/requests/session/api_put_update_player_bind_apple_acc.h"
#include "server/requests/session/api_put_update_player_bind_fb_acc.h"
#include "server/requests/session/api_put_update_player_info.h"
#include "server/requests/spin/api_create_mini_game_bonus.h"
#include "server/requests/spin/api_get_room_theme_jackpot.h"
#include "server/requests/spin/api_get_room_tournament.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/requests/spin/api_post_player_enter_room.h"
#include "server/requests/spin/api_post_player_leave_room.h"

namespace Quillamor::API::Testing {

void SceneDoubles::Awake() {
    Quillamor::Frameworks::Provide<IDeviceIdentitySource>(this);
    Quillamor::Frameworks::Provide<IFacebookLoginDataSource>(this);
    Quillamor::Frameworks::Provide<IAppleUserSource>(this);
    Quillamor::Frameworks::Provide<ISpinBetSource>(this);
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISlotResultReceiver>(this);
}

void RequestsTest::SetUp() {
    APITest::SetUp();
    auto& m = apiMgr->_apiMethods;
    m._apiPostCreateSlotBetGame = AddTemplate<APIPostCreateSlotBet>();
    m._apiPostPlayerEnterRoom = AddTemplate<APIPostPlayerEnterRoom>();
    m._apiPostPlayerLeaveRoom = AddTemplate<APIPostPlayerLeaveRoom>();
    m._apiGetRoomTournament = AddTemplate<APIGetRoomTournament>();
    m._apiGetRoomThemeJackpot = AddTemplate<APIGetRoomThemeJackpot>();
    m._apiPostCreateMiniGameBonus = AddTemplate<APICreateMiniGameBonus>();
    m._apiPostRegister = AddTemplate<APIPostRegister>();
    m._apiPostLogin = AddTemplate<APIPostLogin>();
    m._apiFacebookRegister = AddTemplate<APIPostFacebookRegister>();
    m._apiFacebookLogin = AddTemplate<APIFacebookLogin>();
    m._apiAppleRegister = AddTemplate<APIPostAppleRegister>();
    m._apiAppleLogin = AddTemplate<APIAppleLogin>();
    m._apiPutUpdatePlayerBindFBAcc = AddTemplate<APIPutUpdatePlayerBindFBAcc>();
    m._apiAppleBind = AddTemplate<APIPutUpdatePlayerBindAppleAcc>();
    m._apiPutUpdatePlayerInfo = AddTemplate<APIPutUpdatePlayerInfo>();

    auto* game = world.CreateObject("GameMgr");
    gameMgr = game->AddComponent<Quillamor::Mgrs::GameMgr>();
    gameMgr->_allCasinoNRoomHandler = game->AddComponent<Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler>();
    gameMgr->_casinoRoomSlotBetHandler = game->AddComponent<Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler>();
    auto* player = world.CreateObject("PlayerMgr");
    playerMgr = player->AddComponent<Quillamor::Mgrs::PlayerMgr>();
    playerMgr->_playerInfoHandler = player->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler>();
    playerMgr->_playerRoomTournamentHandler = player->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerRoomTournamentHandler>();
    playerMgr->_playerRoomThemeJackpotHandler = player->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler>();
    doubles = world.CreateObject("Doubles")->AddComponent<SceneDoubles>();
}

void RequestsTest::LogIn() {
    ASSERT_EQ(Call<APIPostLogin>(apiMgr->_apiMethods._apiPostLogin).success, 1) << log.Text();
}

void RequestsTest::SelectRoom(int index) {
    auto casinos = std::make_shared<AllCasinoNRoomReply::ResponseData>();
    auto& casino = casinos->casinos.emplace_back();
    casino.casinoId = "1";
    casino.rooms.resize(2);
    casino.rooms[0].roomId = "101";
    casino.rooms[1].roomId = "102";
    auto* rooms = gameMgr->_allCasinoNRoomHandler.Get();
    rooms->_casinoNRoomInfo = casinos;
    rooms->_selectedCasinoId = 1;
    rooms->_selectedRoomIndex = index;
    rooms->_selectedRoomId = casino.rooms[static_cast<size_t>(index)].roomId;
}

quill::test::RecordedRequest RequestsTest::LastRequest(std::string_view subPath) {
    auto requests = server.Requests(Path(subPath));
    EXPECT_FALSE(requests.empty()) << "no request for " << subPath;
    return requests.empty() ? quill::test::RecordedRequest{} : requests.back();
}

}  // namespace Quillamor::API::Testing
