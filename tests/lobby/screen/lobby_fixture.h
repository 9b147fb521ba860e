#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/local_services.h"
#include "app/main_scene.h"
#include "core/bundles/bundle_cache.h"
#include "core/popups/popup_handler.h"
#include "core/save/login_status_setting.h"
#include "core/ui/ui_mgr.h"
#include "lobby/screen/ui_lobby.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/tap.h"
#include "server/session/ui_main.h"
#include "tests/support/network_frames.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace quill::testing {

// The main scene against the stand-in server, signed in as a new device player and stepped into
// the lobby. The daily gift is served empty unless a test asks for it, so the lobby takes input
// once its start-up check has run.
class LobbyTest : public ::testing::Test {
protected:
    using Tile = Quillamor::Events::EventUILobbySlotMachineBtn;
    using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

    static constexpr const char* kDailyGiftPath = "/tomcat/slot/api/player/dailygift/notice/";
    static constexpr const char* kGoldenQuillPath = "/json/bundles/golden_quill";

    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    TempFolder persistent;
    engine::World world;
    engine::ConsoleCapture log;
    std::unique_ptr<LocalServices> services;
    bool liveRealtime = false;  // the realtime channel trusts the stand-in's certificate

    void SetUp() override {
        server.ClearFaults();
        server.ClearRequests();
        storage::DataFolders::SetPersistent(persistent.Path());
        services = std::make_unique<LocalServices>(world, persistent.Path(), server.BaseUrl(), quill::test::StandInServer::CaFile());
    }
    void TearDown() override {
        server.ClearFaults();
        services.reset();
    }

    void ServeNoDailyGift() {
        server.InjectFault({.kind = quill::test::FaultKind::Body, .path = kDailyGiftPath, .times = 0,
                            .body = R"({"success":"true","playerGiftId":"","sortKey":"1","giftTypeCode":"","dailyGiftInfo":[]})"});
    }
    // Puts the build's packed bundle of that name in the game's cache, as an earlier run left it.
    static void CacheBundle(const std::string& name) {
        const auto cached = Quillamor::Mgrs::BundleCachePath(name);
        ASSERT_TRUE(cached.has_value());
        std::filesystem::create_directories(cached->parent_path());
        std::filesystem::copy_file(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / name, *cached,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static bool Cached(const std::string& name) {
        const auto cached = Quillamor::Mgrs::BundleCachePath(name);
        return cached.has_value() && std::filesystem::exists(*cached);
    }

    // Signs in with Play Now and steps until the lobby is the current screen.
    bool EnterLobby() {
        LoginStatusSetting::instance()->changeMode(LoginStatusSetting::LoginMode::Unknown);
        BuildMainScene(world, {.serverUrl = server.BaseUrl(), .realtimeCaFile = liveRealtime ? server.CaFile() : ""});
        if (!StepUntil([] { return Views().currentViewType() == UIViewType::UIMain && LoginScreen()->curMode == Quillamor::UIs::UIMain::UIMode::Login &&
                                   RaycasterOn(Ui()._uiLayer3.Get()); }))
            return false;
        if (!ui::Tap(*LoginScreen()->btnPlayNow->GetComponent<ui::Button>())) return false;
        return StepUntil([] { return Views().currentViewType() == UIViewType::UILobby && !LoginScreen()->LoginRunning(); });
    }
    // Until the lobby's screens take taps (after the start-up check).
    bool WaitForLobbyInput() { return StepUntil([] { return RaycasterOn(Ui()._uiLayer1.Get()); }); }

    void Step() { quill::test::StepNetworkFrame(world); }
    template <class Done>
    bool StepUntil(Done done, int frames = 6000) {
        return quill::test::StepNetworkFramesUntil(world, done, frames);
    }
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Step();
    }

    static Quillamor::Mgrs::UIMgr& Ui() { return *Quillamor::Mgrs::UIMgr::instance(); }
    static Quillamor::Mgrs::UIMgr_UIViewHandler& Views() { return *Ui()._uiViewHandler.Get(); }
    static Quillamor::Mgrs::UIMgr_UIPopupHandler& Popups() { return *Ui()._uiPopupHandler.Get(); }
    static Quillamor::UIs::UIMain* LoginScreen() {
        return dynamic_cast<Quillamor::UIs::UIMain*>(Views()._uiContainer._mainUI.Get());
    }
    static Quillamor::UIs::UILobby& Lobby() { return *dynamic_cast<Quillamor::UIs::UILobby*>(Views()._uiContainer._lobbyUI.Get()); }
    static bool RaycasterOn(engine::GameObject* layer) {
        auto* raycaster = layer != nullptr ? layer->GetComponent<ui::GraphicRaycaster>() : nullptr;
        return raycaster != nullptr && raycaster->enabled();
    }
    // The normal row's tile of that casino, or null.
    static Tile* TileOf(const std::string& casinoId) {
        for (const auto& tile : Lobby()._normalGameSlotMachineGenerator->Tiles())
            if (tile && tile->CasinoInfo().casinoId == casinoId) return tile.Get();
        return nullptr;
    }
    static bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeInHierarchy(); }
    static bool Interactable(const Tile& tile) { return tile.GetComponent<ui::Button>()->interactable; }
    static bool TapTile(Tile& tile) { return ui::Tap(*tile.GetComponent<ui::Button>()); }
};

}  // namespace quill::testing
