#include "platform/device/play_in_window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/device/audio_output.h"
#include "platform/device/game_window.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/input.h"

namespace quill::device {
namespace {

constexpr uint64_t kFrameMilliseconds = 16;
constexpr double kLongestStep = 0.1;

}  // namespace

bool PlayInWindow(engine::World& world, const WindowSettings& settings) {
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(settings, error);
    if (window == nullptr) {
        engine::Console::Error("No window: " + error);
        return false;
    }
    ui::Input::Of(world).SetScreenSize({static_cast<float>(settings.width), static_cast<float>(settings.height)});
    render::FontLibrary fonts;
    AudioOutput speakers;
    render::Frame frame(static_cast<uint32_t>(settings.width), static_cast<uint32_t>(settings.height));
    uint64_t last = SDL_GetTicks64();
    for (int played = 0; window->Pump(world) && (settings.frames <= 0 || played < settings.frames); ++played) {
        uint64_t now = SDL_GetTicks64();
        double step = std::clamp(static_cast<double>(now - last) / 1000.0, 1.0 / 1000, kLongestStep);
        last = now;
        speakers.Queue(world.Service<audio::AudioSystem>(), step);
        world.Step(static_cast<float>(step));
        render::RenderUi(world, frame, fonts);
        window->Present(frame);
        uint64_t spent = SDL_GetTicks64() - now;
        if (spent < kFrameMilliseconds) SDL_Delay(static_cast<uint32_t>(kFrameMilliseconds - spent));
    }
    engine::Console::Info("Window closed");
    return true;
}

}  // namespace quill::device
