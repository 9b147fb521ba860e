#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/main_scene.h"
#include "core/analytics/game_analytics.h"
#include "core/device/game_device.h"
#include "core/net/game_http.h"
#include "platform/audio/audio_system.h"
#include "platform/device/play_in_window.h"
#include "platform/device/window_settings.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/sdk/local_device.h"
#include "platform/sdk/local_sdk.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/screen_dump.h"
#include "server/session/identity_sdks.h"

namespace {

// The value after `flag` on the command line, or empty.
std::string FlagValue(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == flag) return argv[i + 1];
    return {};
}

// Frames to run headless before printing the screen; `--frames N` changes it.
int FramesToRun(int argc, char** argv) {
    const std::string frames = FlagValue(argc, argv, "--frames");
    return frames.empty() ? 60 : std::atoi(frames.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quill::engine;
    World world;
    Console::Info("Quillamor client starting");
    quill::sdk::LocalDevice device(quill::storage::DataFolders::Persistent());
    Quillamor::GameDevice::Of(world).Use(&device);
    // The game server (`--server-url https://host:port`) and the CA that verifies it (`--ca-file`).
    const std::string serverUrl = FlagValue(argc, argv, "--server-url");
    const std::string caFile = FlagValue(argc, argv, "--ca-file");
    if (!serverUrl.empty()) Console::Info("Game server " + serverUrl + (caFile.empty() ? "" : ", verified with " + caFile));
    if (!caFile.empty()) Quillamor::GameHttp::Of(world).Use({.caFile = caFile});
    // The SDK services are played locally: analytics events are kept, nothing is sent; the
    // Facebook and Apple sign-ins are local too, and the Graph is the game server's stand-in.
    quill::sdk::LocalSdkSettings sdkSettings;
    if (!serverUrl.empty()) sdkSettings.facebook = {.graphBaseUrl = serverUrl + "/graph", .caFile = caFile};
    quill::sdk::LocalSdk sdk(world, sdkSettings);
    Quillamor::GameAnalytics::Of(world).Use(&sdk.analytics());
    Quillamor::GameAnalytics::Of(world).UseEngine(&sdk.analytics());
    Quillamor::IdentitySdks::Of(world).Use(&sdk.facebook());
    Quillamor::IdentitySdks::Of(world).Use(&sdk.apple());
    BuildMainScene(world, {.serverUrl = serverUrl});
    // In a window until it is closed when a display is there (or `--display window`), else
    // headless for a number of frames, printing what the player would see.
    const auto window = quill::device::WindowFromCommandLine(argc, argv);
    if (!window || !quill::device::PlayInWindow(world, *window)) {
        const int frames = FramesToRun(argc, argv);
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
        std::printf("%s", quill::ui::ScreenDump(world).c_str());
        std::printf("%s", world.Service<quill::audio::AudioSystem>().Dump().c_str());
    }
    Quillamor::IdentitySdks::Of(world).Clear();
    Quillamor::GameAnalytics::Of(world).Use(nullptr);
    Quillamor::GameAnalytics::Of(world).UseEngine(nullptr);
    Quillamor::GameDevice::Of(world).Use(nullptr);
    return 0;
}
