#pragma once

#include <string>

namespace quill::engine {
class World;
}

struct MainSceneOptions {
    // The game server of a local run ("https://host:port", the stand-in server): the DEV server
    // set points at it. Empty: the server sets of the settings file.
    std::string serverUrl;
};

// Builds the main scene's managers; they register in their creation hooks, before any first frame.
void BuildMainScene(quill::engine::World& world, const MainSceneOptions& options = {});
