// Frames and wall time from start-up to the lobby: the main scene against the stand-in server at
// no added delay, signing in by device as the headless run does. Counters: "frames" in all,
// "beyond_waits" the frames beyond the fixed waits of the login (the 3 s before the game-config
// request and the 0.5 s fade to the lobby, at 60 frames a second) and "after_tap" the frames from
// the tap to the lobby.

#include <benchmark/benchmark.h>

#include "app/headless_login_run.h"
#include "app/local_services.h"
#include "app/main_scene.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "tests/support/bench_target.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kFixedWaitFrames = (3 * 60) + 30;

void BM_StartUpToLobby(benchmark::State& state) {
    const quill::test::BenchTarget target = quill::test::BenchServer();
    double frames = 0;
    double afterTap = 0;
    for (auto _ : state) {
        quill::testing::TempFolder persistent;
        quill::storage::DataFolders::SetPersistent(persistent.Path());
        quill::engine::World world;
        LocalServices services(world, persistent.Path(), target.baseUrl, target.caFile);
        BuildMainScene(world, {.serverUrl = target.baseUrl});
        const HeadlessLoginResult result = RunHeadlessLogin(world, nullptr);
        if (!result.reachedLobby) state.SkipWithError("the login did not reach the lobby");
        frames += result.frames;
        afterTap += result.frames - result.tapFrame;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["beyond_waits"] = frames / runs - kFixedWaitFrames;
    state.counters["after_tap"] = afterTap / runs;
}
BENCHMARK(BM_StartUpToLobby)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
