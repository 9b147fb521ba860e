#pragma once

#include <string_view>

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

inline constexpr std::string_view kRoomSceneName = "scene_InGame";

// Makes the room scene loadable in the world: its component types, the fallback theme its start
// keeps when a casino's bundle gives none (`scenes/fallback_theme.json` with its scene content),
// and the scene "scene_InGame" itself, all from the application's content folder. False, with
// console errors, when a file is missing or does not fit.
bool LoadRoomSceneContent(quill::engine::World& world);

}  // namespace Quillamor::Mgrs
