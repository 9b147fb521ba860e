#include "tests/app/room_entry_fixture.h"

#include "core/bundles/asset_bundle_mgr.h"
#include "core/save/login_status_setting.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/game_object.h"
#include "platform/storage/data_folders.h"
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
    server.ClearFaults();
    server.ClearRequests();
    quill::storage::DataFolders::SetPersistent(persistent.Path());
    services = std::make_unique<LocalServices>(world, persistent.Path(), server.BaseUrl(), quill::test::StandInServer::CaFile());
    LoginStatusSetting::instance()->changeMode(LoginStatusSetting::LoginMode::Unknown);
    BuildMainScene(world, {.serverUrl = server.BaseUrl()});
    bets = world.CreateObject("SlotMgr")->AddComponent<SlotInteractionDouble>();
    ASSERT_TRUE(StepUntil(LoginTakesInput)) << log.Text();
    ASSERT_TRUE(quill::ui::Tap(*LoginScreen().btnPlayNow->GetComponent<quill::ui::Button>()));
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UILobby && !LoginScreen().LoginRunning(); })) << log.Text();
    auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    ASSERT_TRUE(rooms != nullptr && rooms->_casinoNRoomInfo != nullptr && !rooms->_casinoNRoomInfo->casinos.empty());
    rooms->_selectedCasinoId = std::stoi(rooms->_casinoNRoomInfo->casinos.front().casinoId);
    server.ClearRequests();
    log.Clear();
}

void RoomEntryTest::TearDown() {
    server.ClearFaults();
    services.reset();
}

void RoomEntryTest::Step() {
    world.Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

bool RoomEntryTest::DownloadChosenCasino() {
    auto* bundles = GameMgr::Find(&GameMgr::_assetBundleInfoHandler);
    auto* cache = Quillamor::Mgrs::AssetBundleMgr::instance();
    if (bundles == nullptr || cache == nullptr || !cache->_casinoABHandler) return false;
    const int32_t casino = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId;
    bool saved = false;
    cache->_casinoABHandler->GetAssetBundle(bundles->GetCasinoAssetBundleRelativePath(casino), bundles->GetCasinoAssetBundleLocalFullPath(casino),
                                            [&saved](float, bool done) { saved = saved || done; });
    return StepUntil([&saved] { return saved; });
}

Quillamor::UIs::UIPopupSelectGameLevel* RoomEntryTest::OpenRoomChoice() {
    auto* popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::SelectGameLevel, {}, nullptr, 0, false, false);
    Quillamor::UIs::UIPopupSelectGameLevel* popup = nullptr;
    StepUntil([&] { return (popup = dynamic_cast<Quillamor::UIs::UIPopupSelectGameLevel*>(popups->CurrentPopup())) != nullptr; }, 120);
    // Buttons take taps from their first frame on.
    for (int frame = 0; frame < 3; ++frame) Step();
    return popup;
}

std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> RoomEntryTest::RoomButtons(const Quillamor::UIs::UIPopupSelectGameLevel& popup) {
    std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> buttons;
    for (const auto& button : popup._gameLvBtnPool)
        if (button) buttons.push_back(button.Get());
    return buttons;
}

std::vector<std::string> RoomEntryTest::QueueLabels(const std::string& name) {
    std::vector<std::string> labels;
    for (auto* queue : world.FindObjectsOfType<Quillamor::Task::TaskQueue>()) {
        if (queue->gameObject()->name() != name || queue->tasks().empty()) continue;
        labels.clear();
        for (const auto& task : queue->tasks()) labels.push_back(task ? task->gameObject()->name() : "(gone)");
        _lastTask = queue->tasks().back();
    }
    return labels;
}

bool RoomEntryTest::WaitForQueueEnd() {
    return StepUntil([this] { return !_lastTask || _lastTask->_isDone; });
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

Quillamor::Events::EventUIOverlayBarBackBtn* RoomEntryTest::BackButton() {
    return quill::engine::World::Current().FindObjectOfType<Quillamor::Events::EventUIOverlayBarBackBtn>();
}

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
