#pragma once

#include <string>

namespace quill::engine {
class GameObject;
}

namespace Quillamor::Mgrs {

// The reels' layout in a room scene, checked before the room is built on it: five reels
// (`SlotMachine`) left to right, each with a strip container, a symbol size, a strip that runs
// down past the bottom cell and room above it for the three visible cells. Empty when the layout
// holds; otherwise what is wrong, naming the reel.
std::string RoomLayoutProblem(const quill::engine::GameObject& room);

inline constexpr int kRoomReelCount = 5;

}  // namespace Quillamor::Mgrs
