#pragma once

#include <cstdio>

namespace quill::engine {
class World;
}

// The headless run of the login: steps the main scene's frames until the login screen takes
// input, taps its device button through the input path, and writes what is on the screen at each
// step to `out`: the login screen, each share of the loading bar, the lobby. Returns 0 once the
// lobby is reached, 1 (with the reason) when the login stops short of it within `seconds` of
// real time.
int RunHeadlessLogin(quill::engine::World& world, std::FILE* out, double seconds = 60);
