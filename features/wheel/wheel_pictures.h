#pragma once

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// The wheel's pictures and music, named as its template names them: for each skin ("free",
// "paid", "event") the turning centre of eight segments (segment i centred i x 45 degrees
// clockwise from the top, so a turn of i x 45 degrees brings it under the pointer), the two ring
// pictures whose lights alternate, the spin-button face and the music; beside them the pointer,
// the result marker and the spin button's face while it cannot be tapped.
void AddWheelPictures(quill::engine::World& world);

}  // namespace Quillamor::UIs
