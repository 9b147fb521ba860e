#pragma once

namespace quill::engine {
class World;
}

// The audio manager with its four sources (music, ambience, one-shot and looping effects) and a
// clip for every sound. No sound files ship with the client yet: the clips are generated, with
// the names and about the lengths the game's sounds have.
void BuildAudioMgr(quill::engine::World& world);
