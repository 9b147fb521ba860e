#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/asset.h"

namespace quill::ui {

// Pixels a sprite shows: 32-bit ARGB (0xAARRGGBB), rows top to bottom, no mipmaps.
class Texture : public engine::Asset {
public:
    // `argb` holds width x height pixels; a shorter or longer list is cut or padded with
    // transparent black so the size always matches.
    Texture(std::string name, uint32_t width, uint32_t height, std::vector<uint32_t> argb)
        : Asset(std::move(name)), _width(width), _height(height), _argb(std::move(argb)) {
        _argb.resize(static_cast<size_t>(width) * height);
    }
    uint32_t width() const { return _width; }
    uint32_t height() const { return _height; }
    const std::vector<uint32_t>& argb() const { return _argb; }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return _argb[static_cast<size_t>(y) * _width + x]; }

private:
    uint32_t _width;
    uint32_t _height;
    std::vector<uint32_t> _argb;
};

}  // namespace quill::ui
