#include "platform/device/window_settings.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/data/try_parse.h"
#include "platform/engine/console.h"

namespace quill::device {
namespace {

const char* Flag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == flag) return argv[i + 1];
    return nullptr;
}

bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

void Refuse(std::string_view flag, std::string_view value) {
    engine::Console::Error(std::string(flag) + " '" + std::string(value) + "' refused; the default is kept");
}

void ReadSize(const char* text, WindowSettings& settings) {
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text, "%dx%d%c", &width, &height, &rest) != 2 || width < 1 || height < 1 || width > 8192 || height > 8192)
        return Refuse("--window-size", text);
    settings.width = width;
    settings.height = height;
}

void ReadScale(const char* text, WindowSettings& settings) {
    double scale = 0;
    if (!data::TryParse(text, scale) || !(scale >= 0.1 && scale <= 4)) return Refuse("--window-scale", text);
    settings.scale = static_cast<float>(scale);
}

}  // namespace

std::optional<WindowSettings> WindowFromCommandLine(int argc, char** argv) {
    const char* display = Flag(argc, argv, "--display");
    bool window = DisplayPresent();
    if (display != nullptr) {
        std::string_view choice = display;
        if (choice == "window" || choice == "headless") {
            window = choice == "window";
        } else {
            Refuse("--display", choice);
        }
    }
    if (!window) return std::nullopt;
    WindowSettings settings;
    if (const char* size = Flag(argc, argv, "--window-size")) ReadSize(size, settings);
    if (const char* scale = Flag(argc, argv, "--window-scale")) ReadScale(scale, settings);
    return settings;
}

}  // namespace quill::device
