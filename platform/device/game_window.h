#pragma once

#include <memory>
#include <string>

#include "platform/device/pointer_input.h"
#include "platform/device/window_settings.h"
#include "platform/render/frame.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace quill::engine {
class World;
}

namespace quill::device {

// A desktop window (SDL2) that shows rendered frames and turns its mouse into the game's
// pointer. Frames are the game's screen size; the window shows them at the settings' scale.
class GameWindow {
public:
    // Null, with the reason in `error`, when no window can be made (no display).
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles what happened since the last call: mouse buttons and motion go to the pointer
    // (the world's input for the coming frame); closing the window or quitting makes it false,
    // and it stays false.
    bool Pump(engine::World& world);
    // Shows a frame of the game's screen size.
    void Present(const render::Frame& frame);
    // What the window shows, read back in window pixels (for tests).
    render::Frame Capture();

    const WindowSettings& settings() const { return _settings; }
    // A window pixel's centre as a screen point of the game (origin lower-left, y up).
    Vec2 ScreenPoint(int windowX, int windowY) const;
    // The window pixel that shows a screen point.
    void WindowPixel(Vec2 screen, int& windowX, int& windowY) const;

private:
    explicit GameWindow(const WindowSettings& settings) : _settings(settings) {}
    void Handle(engine::World& world, const SDL_Event& event);

    WindowSettings _settings;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    PointerInput _pointer;
    bool _open = true;
};

}  // namespace quill::device
