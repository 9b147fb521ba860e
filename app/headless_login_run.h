#pragma once

#include <cstdio>

namespace quill::engine {
class World;
}

struct HeadlessLoginResult {
    bool reachedLobby = false;
    int frames = 0;      // from the start to the lobby (or to where it stopped)
    int tapFrame = 0;    // the frame of the tap on the device button
};

// The headless run of the login: steps the main scene's frames until the login screen takes
// input, taps its device button through the input path, and writes what is on the screen at each
// step to `out` (none when null): the login screen, each share of the loading bar, the lobby; when
// the login stops short of the lobby within `seconds` of real time, the reason.
HeadlessLoginResult RunHeadlessLogin(quill::engine::World& world, std::FILE* out, double seconds = 60);

// The same run on into the lobby: each start-up popup shown and closed, the lobby's tiles, then
// the first casino that needs its bundle tapped and followed until its tile is ready.
// `reachedLobby` is true only when all of it worked.
HeadlessLoginResult RunHeadlessToACasino(quill::engine::World& world, std::FILE* out, double seconds = 90);
