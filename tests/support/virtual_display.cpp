#include "tests/support/virtual_display.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace quill::test {
namespace {

// Display numbers tried, past those a desktop uses; spread by process so parallel test
// binaries start apart.
constexpr int kFirstDisplay = 90;
constexpr int kDisplaysTried = 400;

bool Taken(int number) {
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock");
}

}  // namespace

bool VirtualDisplay::Start(int width, int height) {
    const char* xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) {
        _error = "Xvfb is not installed (Debian's xvfb)";
        return false;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    int start = static_cast<int>(getpid() % kDisplaysTried);
    for (int i = 0; i < kDisplaysTried; ++i) {
        int number = kFirstDisplay + (start + i) % kDisplaysTried;
        if (Taken(number)) continue;
        std::string name = ":" + std::to_string(number);
        std::string log = std::filesystem::temp_directory_path() / ("xvfb" + std::to_string(number) + ".log");
        if (!_server.Start({xvfb, name, "-screen", "0", screen, "-nolisten", "tcp"}, log)) {
            _error = _server.Error();
            return false;
        }
        for (int wait = 0; wait < 100 && _server.Running(); ++wait) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
                const char* previous = std::getenv("DISPLAY");
                _hadPrevious = previous != nullptr;
                if (_hadPrevious) _previous = previous;
                setenv("DISPLAY", name.c_str(), 1);
                _name = name;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        _server.Stop();  // another display took the number first, or it did not come up
    }
    _error = "no Xvfb display came up";
    return false;
}

VirtualDisplay::~VirtualDisplay() {
    if (_name.empty()) return;
    _server.Stop();
    if (_hadPrevious) {
        setenv("DISPLAY", _previous.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace quill::test

// The desktop bus library keeps a buffer for the process's life that SDL's video start-up makes
// it allocate; it is not ours to free, so the leak check of binaries that open windows skips it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
