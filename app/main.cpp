#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main_scene.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace {

// Frames to run headless before printing the screen; `--frames N` changes it.
int FramesToRun(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") return std::atoi(argv[i + 1]);
    return 60;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quill::engine;
    World world;
    BuildMainScene(world);
    Console::Info("Quillamor client starting");
    const int frames = FramesToRun(argc, argv);
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    std::printf("%s", world.Dump().c_str());
    return 0;
}
