#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/headless_login_run.h"
#include "app/headless_room_run.h"
#include "app/local_services.h"
#include "app/main_scene.h"
#include "platform/audio/audio_system.h"
#include "platform/device/play_in_window.h"
#include "platform/device/window_settings.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/screen_dump.h"

namespace {

// The value after `flag` on the command line, or empty.
std::string FlagValue(int argc, char** argv, std::string_view flag) {
    // Stops one short of the end, so a flag given as the last argument has no value and counts as
    // absent. The first match wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == flag) return argv[i + 1];
    return {};
}

// With `--frames N`: runs N frames, then prints the screen and the sound.
void RunFrames(quill::engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    std::printf("%s", quill::ui::ScreenDump(world).c_str());
    std::printf("%s", world.Service<quill::audio::AudioSystem>().Dump().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quill::engine;
    World world;
    Console::Info("Quillamor client starting");
    // The game server (`--server-url https://host:port`) and the CA that verifies it (`--ca-file`).
    const std::string serverUrl = FlagValue(argc, argv, "--server-url");
    const std::string caFile = FlagValue(argc, argv, "--ca-file");
    if (!serverUrl.empty()) Console::Info("Game server " + serverUrl + (caFile.empty() ? "" : ", verified with " + caFile));
    LocalServices services(world, quill::storage::DataFolders::Persistent(), serverUrl, caFile);
    BuildMainScene(world, {.serverUrl = serverUrl, .realtimeCaFile = caFile});
    // In a window until it is closed when a display is there (or `--display window`); else
    // headless: without `--frames`, the run signs in by device, loads to the lobby, downloads a
    // casino, enters a room of it, spins a few times and leaves.
    const auto window = quill::device::WindowFromCommandLine(argc, argv);
    if (window && quill::device::PlayInWindow(world, *window)) return 0;
    const std::string frames = FlagValue(argc, argv, "--frames");
    int status = 0;
    if (frames.empty()) {
        const bool atACasino = RunHeadlessToACasino(world, stdout).reachedLobby;
        status = atACasino && RunHeadlessRoom(world, stdout).backInLobby ? 0 : 1;
    } else {
        RunFrames(world, std::atoi(frames.c_str()));
    }
    return status;
}
