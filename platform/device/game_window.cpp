#include "platform/device/game_window.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace quill::device {
namespace {

int Scaled(int pixels, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale))); }

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& error) {
    // Frames are drawn in memory: the window needs no OpenGL, whose drivers differ by machine.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GameWindow> window(new GameWindow(settings));
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       Scaled(settings.width, settings.scale), Scaled(settings.height, settings.scale), 0);
    // The software renderer draws the same pixels on every machine, display server or not.
    if (window->_window != nullptr) window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (window->_renderer != nullptr)
        window->_texture = SDL_CreateTexture(window->_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             settings.width, settings.height);
    if (window->_texture == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawColor(window->_renderer, 0, 0, 0, 255);
    return window;
}

GameWindow::~GameWindow() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 GameWindow::ScreenPoint(int windowX, int windowY) const {
    return {(static_cast<float>(windowX) + 0.5f) / _settings.scale,
            static_cast<float>(_settings.height) - (static_cast<float>(windowY) + 0.5f) / _settings.scale};
}

void GameWindow::WindowPixel(Vec2 screen, int& windowX, int& windowY) const {
    windowX = static_cast<int>(std::floor(screen.x * _settings.scale));
    windowY = static_cast<int>(std::floor((static_cast<float>(_settings.height) - screen.y) * _settings.scale));
}

void GameWindow::Handle(engine::World& world, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        _open = false;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) _open = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) _pointer.Down(world, ScreenPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) _pointer.Up(world, ScreenPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        _pointer.Move(world, ScreenPoint(event.motion.x, event.motion.y));
        break;
    default:
        break;
    }
}

bool GameWindow::Pump(engine::World& world) {
    SDL_Event event;
    while (_open && SDL_PollEvent(&event) != 0) Handle(world, event);
    return _open;
}

void GameWindow::Present(const render::Frame& frame) {
    if (static_cast<int>(frame.width()) != _settings.width || static_cast<int>(frame.height()) != _settings.height) return;
    SDL_UpdateTexture(_texture, nullptr, frame.argb().data(), static_cast<int>(frame.width() * sizeof(uint32_t)));
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

render::Frame GameWindow::Capture() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    render::Frame shown(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), width * 4);
    return shown;
}

}  // namespace quill::device
