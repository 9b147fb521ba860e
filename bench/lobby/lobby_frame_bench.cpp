// The lobby with two full rows of casino tiles (half of them locked, every one with a theme
// jackpot), in the main scene without a server: the cost of one frame of game logic once the
// lobby has settled (the game-config bundle cached, as after a login), of building its rows on entry, of one theme-jackpot update reaching
// every tile, and of drawing the settled lobby. Counter "per_tile" is the cost divided by the tiles.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/main_scene.h"
#include "core/bundles/bundle_cache.h"
#include "core/ui/ui_mgr.h"
#include "lobby/screen/ui_lobby.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/storage/data_folders.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "tests/support/temp_folder.h"

namespace {

using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::PlayerMgr;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

constexpr int kTilesPerRow = 12;
constexpr int kTiles = 2 * kTilesPerRow;
constexpr float kFrame = 1.0f / 60;

void FillStores() {
    auto casinos = std::make_shared<Quillamor::API::AllCasinoNRoomReply::ResponseData>();
    auto bundles = std::make_shared<Quillamor::API::AssetBundleListReply::ResponseData>();
    auto jackpots = std::make_shared<Quillamor::API::AllRoomThemeJackpotReply::ResponseData>();
    bundles->urlPath = "bundles/";
    bundles->gameConfig.base_game_config = "gameconfig";
    for (int i = 0; i < kTiles; ++i) {
        Quillamor::API::AllCasinoNRoomReply::Casinos casino;
        casino.casinoId = std::to_string(i + 1);
        casino.casinoName = "Casino " + casino.casinoId;
        casino.casinoType = i < kTilesPerRow ? "SIMPLE" : "NORMAL";
        casino.minLevelNumber = std::to_string(i % 2 == 0 ? 1 : 50);
        casinos->casinos.push_back(casino);
        bundles->gameConfig.base_casino_configs.push_back({casino.casinoId, "casino_" + casino.casinoId});
        jackpots->themeJackpotList.push_back({std::to_string(1000000 + i), casino.casinoId});
    }
    GameMgr::Find(&GameMgr::_allCasinoNRoomHandler)->InitCasinoNRoomInfo(casinos);
    GameMgr::Find(&GameMgr::_assetBundleInfoHandler)->InitAssetBundleList(bundles);
    GameMgr::Find(&GameMgr::_allRoomThemeJackpotHandler)->InitAllRoomThemeJackpot(jackpots);
    PlayerMgr::Find(&PlayerMgr::_playerInfoHandler)->_playerInfo->currentLevelNumber = "10";
}

// The main scene past its start-up, with the lobby entered and its fade-in and counters done.
struct LobbyScene {
    quill::testing::TempFolder persistent;
    quill::engine::World world;

    LobbyScene() {
        quill::storage::DataFolders::SetPersistent(persistent.Path());
        CacheGameConfig();
        BuildMainScene(world);
        Steps(70);
        FillStores();
        Views().GoToCorrespondingUI(UIViewType::UILobby, nullptr);
        Steps(180);
    }
    // The tiles take their pictures from it, as after a login.
    static void CacheGameConfig() {
        const auto cached = Quillamor::Mgrs::BundleCachePath("gameconfig");
        if (!cached) return;
        std::filesystem::create_directories(cached->parent_path());
        std::filesystem::copy_file(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / "gameconfig", *cached);
    }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
    }
    static Quillamor::Mgrs::UIMgr_UIViewHandler& Views() { return *Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler.Get(); }
    static Quillamor::UIs::UILobby& Lobby() { return *dynamic_cast<Quillamor::UIs::UILobby*>(Views()._uiContainer._lobbyUI.Get()); }
};

void PerTile(benchmark::State& state) {
    state.counters["per_tile"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTiles,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LobbyFrame(benchmark::State& state) {
    LobbyScene scene;
    if (scene.Lobby()._normalGameSlotMachineGenerator->Tiles().size() != kTilesPerRow) state.SkipWithError("the rows were not built");
    for (auto _ : state) scene.world.Step(kFrame);
    PerTile(state);
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_LobbyRowsBuilt(benchmark::State& state) {
    LobbyScene scene;
    for (auto _ : state) {
        scene.Lobby()._basicGameSlotMachineGenerator->Init();
        scene.Lobby()._normalGameSlotMachineGenerator->Init();
        scene.world.Step(kFrame);  // the replaced tiles go at the end of the frame
    }
    PerTile(state);
}
BENCHMARK(BM_LobbyRowsBuilt)->Unit(benchmark::kMicrosecond);

void BM_LobbyJackpotUpdate(benchmark::State& state) {
    LobbyScene scene;
    auto* jackpots = GameMgr::Find(&GameMgr::_allRoomThemeJackpotHandler);
    for (auto _ : state) jackpots->RefreshLobbyThemeJackpotUI();
    PerTile(state);
}
BENCHMARK(BM_LobbyJackpotUpdate)->Unit(benchmark::kMicrosecond);

// Drawing the settled lobby (every tile of both rows, on screen or past its edges) with the
// software renderer at 1920 x 1080.
void BM_DrawLobbyFrame(benchmark::State& state) {
    LobbyScene scene;
    quill::render::FontLibrary fonts;
    quill::render::Frame frame(1920, 1080);
    for (auto _ : state) quill::render::RenderUi(scene.world, frame, fonts);
    PerTile(state);
}
BENCHMARK(BM_DrawLobbyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
