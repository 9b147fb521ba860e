#pragma once

#include <cstdio>

namespace quill::engine {
class World;
}

struct HeadlessRoomResult {
    bool backInLobby = false;  // entered a room, spun and came back
    int spins = 0;             // spins that ran to their end
};

// The headless visit to a room, from the lobby: unless a tile's finished download has opened its
// room choice already, the first casino tile the player may enter is tapped, which opens it (after
// its download when it needs one); its first room button is tapped through the input path, the room
// is played for `spins` spins (the spin handler's own entry) and the back button is tapped. What
// is on the screen is written to `out` (none when null) at each step, with the frame counted from
// the visit's start; when the visit stops short within `seconds` of real time, the reason.
HeadlessRoomResult RunHeadlessRoom(quill::engine::World& world, std::FILE* out, int spins = 3, double seconds = 60);
