#include "tests/app/room_entry_fixture.h"

#include "app/main_scene.h"
#include "app/room_visit.h"
#include "core/save/login_status_setting.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/tap.h"
#include "server/session/ui_main.h"
#include "server/state/game_mgr.h"

namespace Quillamor::App::Testing {

namespace {

using Quillamor::Mgrs::GameMgr;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

constexpr const char* kRestFolder = "/tomcat/";

Quillamor::UIs::UIMain& LoginScreen() {
    return *dynamic_cast<Quillamor::UIs::UIMain*>(Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->_uiContainer._mainUI.Get());
}

UIViewType CurrentView() { return Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->currentViewType(); }

bool LoginTakesInput() {
    auto* raycaster = Quillamor::Mgrs::UIMgr::instance()->_uiLayer3->GetComponent<quill::ui::GraphicRaycaster>();
    return CurrentView() == UIViewType::UIMain && LoginScreen().curMode == Quillamor::UIs::UIMain::UIMode::Login && raycaster != nullptr &&
           raycaster->enabled();
}

}  // namespace

void RoomEntryTest::SetUp() {
    LocalRunTest::SetUp();
    server.ClearSpinReels();  // the stand-in is shared: reels an earlier test ordered and never played go
    LoginStatusSetting::instance()->changeMode(LoginStatusSetting::LoginMode::Unknown);
    BuildMainScene(world, {.serverUrl = server.BaseUrl(),
                           .realtimeCaFile = realtimeJoins ? quill::test::StandInServer::CaFile() : std::string()});
    bets = world.CreateObject("SlotMgr")->AddComponent<SlotInteractionDouble>();
    auto& container = Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->_uiContainer;
    rankingPanel = world.CreateObject("UIInGameJackpotNRanking")->AddComponent<PanelDouble<Quillamor::Data::UIs::DataUIInGameJackpotNRanking>>();
    themeJackpotPanel = world.CreateObject("UIInGameRoomThemeJackpot")->AddComponent<PanelDouble<Quillamor::Data::UIs::DataUIInGameRoomThemeJackpot>>();
    container._inGameJackpotNRankingUI = rankingPanel;
    container._inGameRoomThemeJackpotUI = themeJackpotPanel;
    ASSERT_TRUE(StepUntil(LoginTakesInput)) << log.Text();
    ASSERT_TRUE(quill::ui::Tap(*LoginScreen().btnPlayNow->GetComponent<quill::ui::Button>()));
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UILobby && !LoginScreen().LoginRunning(); })) << log.Text();
    ASSERT_TRUE(RoomVisit::ChooseFirstCasino());
    server.ClearRequests();
    log.Clear();
}

bool RoomEntryTest::DownloadChosenCasino() {
    bool saved = false;
    return RoomVisit::FetchChosenCasinoBundle([&saved](float, bool done) { saved = saved || done; }) && StepUntil([&saved] { return saved; });
}

Quillamor::UIs::UIPopupSelectGameLevel* RoomEntryTest::OpenRoomChoice() {
    RoomVisit::OpenRoomChoice();
    Quillamor::UIs::UIPopupSelectGameLevel* popup = nullptr;
    StepUntil([&] { return (popup = RoomVisit::ShownRoomChoice()) != nullptr; }, 120);
    // Buttons take taps from their first frame on.
    for (int frame = 0; frame < 3; ++frame) Step();
    return popup;
}

std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> RoomEntryTest::RoomButtons(const Quillamor::UIs::UIPopupSelectGameLevel& popup) {
    return RoomVisit::RoomButtons(popup);
}

std::vector<std::string> RoomEntryTest::QueueLabels(const std::string& name) { return RoomVisit::QueueLabels(world, name, _lastTask); }

bool RoomEntryTest::WaitForQueueEnd() {
    return StepUntil([this] { return RoomVisit::Ended(_lastTask); });
}

bool RoomEntryTest::EnterRoom(int index) {
    auto* popup = OpenRoomChoice();
    if (popup == nullptr || static_cast<size_t>(index) >= RoomButtons(*popup).size()) return false;
    if (!quill::ui::Tap(*RoomButtons(*popup)[static_cast<size_t>(index)]->GetComponent<quill::ui::Button>())) return false;
    QueueLabels("On Click Select Level Btn");
    return WaitForQueueEnd();
}

bool RoomEntryTest::LeaveRoom() {
    auto* back = BackButton();
    if (back == nullptr || !quill::ui::Tap(*back->GetComponent<quill::ui::Button>())) return false;
    QueueLabels("On Back Btn");
    return WaitForQueueEnd();
}

Quillamor::Events::EventUIOverlayBarBackBtn* RoomEntryTest::BackButton() { return RoomVisit::BackButton(quill::engine::World::Current()); }

std::vector<std::string> RoomEntryTest::RequestPaths() {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
        const bool rest = request.path.rfind(kRestFolder, 0) == 0;
        paths.push_back(request.method + " " + (rest ? request.path.substr(std::string(kRestFolder).size()) : request.path));
    }
    return paths;
}

size_t RoomEntryTest::RequestCount(const std::string& path) { return server.Requests(kRestFolder + path).size(); }

}  // namespace Quillamor::App::Testing
