#pragma once

#include <cstdint>
#include <span>

namespace quill::engine {
class World;
}

namespace Quillamor::Mgrs {

// A picture of one colour, named as a template names it.
struct PlainPicture {
    const char* name;
    uint32_t argb;  // 0xAARRGGBB
};

// Registers each picture in the world's assets, for templates whose art does not ship yet: the
// colours still tell their states apart on screen.
void AddPlainPictures(quill::engine::World& world, std::span<const PlainPicture> pictures);

}  // namespace Quillamor::Mgrs
