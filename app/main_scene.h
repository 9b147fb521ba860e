#pragma once

#include <string>

namespace quill::engine {
class World;
}

struct MainSceneOptions {
    // The game server of a local run ("https://host:port", the stand-in server): the DEV server
    // set points at it. Empty: the server sets of the settings file.
    std::string serverUrl;
    // The authorities the realtime channel trusts for that server (the local run's CA file).
    // Empty: the system's.
    std::string realtimeCaFile;
};

// Builds the main scene: the managers (the game and player stores and the session's Facebook and
// Apple managers among them), the three UI layers
// with their input raycasters, the screens of the app core in the screen manager's container and
// the fading view above them all, and the lobby.
// Managers register in their creation hooks, before any first frame; on the first frame the
// start-up flow (`TaskAppGameStart`) switches screen input off and enters the game. The screens of
// the login, the lobby and the overlay bars are there (the bars hidden until the lobby first shows
// them); the in-room panels join the container as their subsystem brings them.
void BuildMainScene(quill::engine::World& world, const MainSceneOptions& options = {});
