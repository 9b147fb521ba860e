// The reels in the frame loop: a full spin of the room scene's five reels on a casino theme (start,
// a second of spinning, the result's names, the stop, the fall and the bounce), the same spin run
// by the room's spin handler (its staggered stop routine up to the data sync), one frame of five
// spinning reels against one frame of the same world with the reels at rest, one frame of the
// win-line cycle with all 50 lines winning (pulsing lines, wild animation, blinking symbols), one
// frame of the room at rest with the bottom bar's slot buttons (the spin button follows the machine
// every frame), and drawing one frame of the room with its reels spinning (the software renderer,
// 1920 x 1080).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/bundles/bundled_record.h"
#include "core/bundles/game_config.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_components.h"
#include "server/records/create_slot_bet_reply.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "slot_room/buttons/slot_buttons_content.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/scene/register_slot_scene_components.h"
#include "slot_room/scene/slot_scene_mgr.h"
#include "slot_room/theme/scene_slot_config.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The machine's part of the room scene (manager, reels, symbol template) on the demo theme, set
// up as the theme's scene manager does on its first frame.
class Room {
public:
    Room() {
        quill::ui::RegisterComponents(_world.registry());
        Quillamor::UIs::RegisterSlotSceneComponents(_world);
        _world.Instantiate(MachinePart());
        auto record = Quillamor::Mgrs::BundledRecord::Load(QUILL_BENCH_BUNDLE_DIR "/golden_quill", "golden_quill");
        _world.CreateObject("Theme")->AddComponent<Quillamor::Mgrs::SlotSceneMgr>()->_slotSceneConfig = SceneSlotConfig::FromRecord(*record);
        auto* game = _world.CreateObject("GameMgr");
        _results = game->AddComponent<Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler>();
        game->AddComponent<Quillamor::Mgrs::GameMgr>()->_casinoRoomSlotBetHandler = _results;
        auto config = Quillamor::Mgrs::BundledRecord::Load(QUILL_BENCH_BUNDLE_DIR "/gameconfig", "gameconfig");
        _world.CreateObject("AssetBundleMgr")->AddComponent<Quillamor::Mgrs::AssetBundleMgr>()->_gameConfig = GameConfig::FromRecord(*config);
        Step(180);
        _handler = SlotMachineMgr::instance()->_slotMachineHandler.Get();
        _spinHandler = SlotMachineMgr::instance()->_spinHandler.Get();
        for (int r = 0; r < 5; ++r) _reply.reel.push_back({{"s1", std::to_string(r + 1), "w1"}});
    }

    quill::engine::World& world() { return _world; }
    // The bottom bar's slot buttons on a screen layer.
    void AddSlotButtons() {
        Quillamor::UIs::RegisterLobbyWidgetComponents(_world);
        Quillamor::Mgrs::RegisterSlotButtonComponents(_world);
        auto buttons = Quillamor::Mgrs::LoadSlotButtonsContent(_world);
        auto* layer = _world.CreateObject("UILayer");
        layer->AddComponent<quill::ui::Canvas>();
        if (buttons != nullptr) _world.Instantiate(*buttons, layer);
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) _world.Step(kFrame);
    }
    void Spin() {
        for (const auto& reel : _handler->_slotMachines) reel->Spin();
    }
    // A spin as the spin handler runs it, the reels stopping 0.2 s apart; its frames.
    int FullSpin() {
        Spin();
        Step(60);
        _handler->PrepareLast3SlotIcons(_reply);
        int frames = 60;
        for (const auto& reel : _handler->_slotMachines) {
            reel->Stop();
            Step(12);
            frames += 12;
        }
        Step(60);
        return frames + 60;
    }

    // The spin handler's spin: the reels start, the result comes after a second, the staggered
    // stop runs to the data sync (which has no server here, so the handler is freed by hand); its
    // frames.
    int HandlerSpin() {
        _spinHandler->Spin();
        Step(60);
        _spinHandler->StopSpin(std::make_shared<Quillamor::API::CreateSlotBetReply::ResponseData>(_reply));
        Step(192);
        _spinHandler->_isProcessSpinning = false;
        return 252;
    }

    // A spin whose every line wins on its first three reels, stopped, with its win-line cycle
    // started.
    void WinOnEveryLine() {
        auto reply = std::make_shared<Quillamor::API::CreateSlotBetReply::ResponseData>(_reply);
        for (int line = 1; line <= 50; ++line) reply->winPayLine.push_back({"1", std::to_string(line), "3"});
        _results->_curSlotGameInfo = reply;
        _spinHandler->Spin();
        Step(60);
        _spinHandler->StopSpin(reply);
        for (int frame = 0; frame < 600 && !SlotMachineMgr::instance()->_showPayLineHandler->_isShownWinPayLineAnim; ++frame) Step(1);
        _spinHandler->_isProcessSpinning = false;
    }

private:
    static quill::engine::Template MachinePart() {
        auto text = quill::storage::ReadTextFile(QUILL_BENCH_SCENE_DIR "/scene_InGame.template.json");
        nlohmann::json scene = nlohmann::json::parse(text.ok() ? text.value() : "{}");
        nlohmann::json part = {{"name", scene.value("name", "InGame")}, {"children", nlohmann::json::array()}};
        for (const auto& child : scene.value("children", nlohmann::json::array()))
            if (child.value("name", "") != "PreSlotSceneMgr") part["children"].push_back(child);
        return quill::engine::Template("machine", part);
    }

    quill::engine::ConsoleCapture _console;  // the data sync's missing server is logged every spin
    quill::engine::World _world;
    SlotMachineMgr_SlotMachineHandler* _handler = nullptr;
    SlotMachineMgr_SpinHandler* _spinHandler = nullptr;
    Quillamor::Mgrs::GameMgr_CasinoRoomSlotBetHandler* _results = nullptr;
    Quillamor::API::CreateSlotBetReply::ResponseData _reply;
};

// Spins the room's way over and over, with the frames of one spin and the cost of a frame.
void RunSpins(benchmark::State& state, int (Room::*spin)()) {
    Room room;
    int frames = 0;
    for (auto _ : state) frames = (room.*spin)();
    state.counters["frames"] = frames;
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FullFiveReelSpin(benchmark::State& state) { RunSpins(state, &Room::FullSpin); }
BENCHMARK(BM_FullFiveReelSpin)->Unit(benchmark::kMicrosecond);

void BM_SpinHandlerSpin(benchmark::State& state) { RunSpins(state, &Room::HandlerSpin); }
BENCHMARK(BM_SpinHandlerSpin)->Unit(benchmark::kMicrosecond);

void BM_FrameOfFiveSpinningReels(benchmark::State& state) {
    Room room;
    room.Spin();
    room.Step(120);
    for (auto _ : state) room.Step(1);
}
BENCHMARK(BM_FrameOfFiveSpinningReels);

void BM_FrameOfReelsAtRest(benchmark::State& state) {
    Room room;
    for (auto _ : state) room.Step(1);
}
BENCHMARK(BM_FrameOfReelsAtRest);

void BM_FrameOfReelsAtRestWithSlotButtons(benchmark::State& state) {
    Room room;
    room.AddSlotButtons();
    for (auto _ : state) room.Step(1);
}
BENCHMARK(BM_FrameOfReelsAtRestWithSlotButtons);

// Frames through the cycle's phases: all lines, each alone, the gaps.
void BM_FrameOfWinLineCycle(benchmark::State& state) {
    Room room;
    room.WinOnEveryLine();
    for (auto _ : state) room.Step(1);
}
BENCHMARK(BM_FrameOfWinLineCycle);

void BM_DrawRoomFrame(benchmark::State& state) {
    Room room;
    room.Spin();
    room.Step(120);
    quill::render::FontLibrary fonts;
    quill::render::Frame frame(1920, 1080);
    for (auto _ : state) quill::render::RenderUi(room.world(), frame, fonts);
}
BENCHMARK(BM_DrawRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
