#pragma once

namespace quill::engine {
class World;
}

// Builds the main scene's managers; they register in their creation hooks, before any first frame.
void BuildMainScene(quill::engine::World& world);
