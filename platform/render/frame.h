#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math_types.h"

namespace quill::render {

using engine::Color;

// The picture one frame draws into: 32-bit ARGB (0xAARRGGBB, the layout of the UI's textures and
// of SDL's ARGB8888), rows top first. Drawing code speaks screen pixels with the origin at the
// lower-left corner, y up, as the UI does; `Row` turns such a y into a row.
class Frame {
public:
    Frame(uint32_t width, uint32_t height) : _width(width), _height(height), _argb(static_cast<size_t>(width) * height) {}

    uint32_t width() const { return _width; }
    uint32_t height() const { return _height; }
    const std::vector<uint32_t>& argb() const { return _argb; }
    uint32_t* data() { return _argb.data(); }
    uint32_t Pixel(uint32_t x, uint32_t row) const { return _argb[static_cast<size_t>(row) * _width + x]; }
    // The pixel at screen point (x, y), y up.
    uint32_t PixelAt(uint32_t x, uint32_t y) const { return Pixel(x, _height - 1 - y); }
    // The pixel that holds a screen point (origin lower-left, y up); points off the frame read
    // as transparent black.
    uint32_t PixelAt(engine::Vec2 point) const;

    void Clear(uint32_t argb);
    // Blends `color` (straight alpha) over the pixel at column x, row `row`, with `coverage` 0..1.
    void Blend(int32_t x, int32_t row, Color color, float coverage = 1) {
        if (x < 0 || row < 0 || x >= static_cast<int32_t>(_width) || row >= static_cast<int32_t>(_height)) return;
        BlendInside(static_cast<size_t>(row) * _width + static_cast<size_t>(x), color, coverage);
    }
    int32_t Row(float y) const { return static_cast<int32_t>(_height) - 1 - static_cast<int32_t>(y); }

private:
    void BlendInside(size_t index, Color color, float coverage);

    uint32_t _width;
    uint32_t _height;
    std::vector<uint32_t> _argb;
};

// 0xAARRGGBB of a colour, each channel clamped to 0..1.
uint32_t PackArgb(Color color);
Color UnpackArgb(uint32_t argb);
// Channel by channel.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace quill::render
