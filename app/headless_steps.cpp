#include "app/headless_steps.h"

#include <thread>

#include "platform/ui/screen_dump.h"
#include "server/state/game_mgr.h"

namespace {

const char* StageName() {
    using Stage = Quillamor::Mgrs::GameMgr::GameStage;
    auto* game = Quillamor::Mgrs::GameMgr::instance();
    if (game == nullptr) return "";
    switch (game->currentStge()) {
        case Stage::Login: return "Login";
        case Stage::Loading: return "Loading";
        case Stage::Lobby: return "Lobby";
        case Stage::InGame: return "InGame";
    }
    return "";
}

}  // namespace

HeadlessSteps::HeadlessSteps(quill::engine::World& world, std::FILE* out, double seconds)
    : _world(world),
      _out(out),
      _deadline(std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))) {}

void HeadlessSteps::StepFrame() {
    _world.Step(1.0f / 60.0f);
    ++_frames;
    // Spares the processor while the network works.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void HeadlessSteps::Print(const std::string& step) {
    if (_out != nullptr)
        std::fprintf(_out, "== %s (frame %d, stage %s)\n%s", step.c_str(), _frames, StageName(), quill::ui::ScreenDump(_world).c_str());
}

void HeadlessSteps::Note(const std::string& line) {
    if (_out != nullptr) std::fprintf(_out, "== %s\n", line.c_str());
}

int HeadlessSteps::Stop(const std::string& why) {
    if (_out != nullptr) std::fprintf(_out, "== stopped: %s (frame %d)\n%s", why.c_str(), _frames, quill::ui::ScreenDump(_world).c_str());
    return 1;
}
