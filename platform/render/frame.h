#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math_types.h"
#include "platform/ui/rect.h"

namespace quill::render {

using engine::Color;

// Pixel columns and rows (y up, half-open); empty when either runs backwards.
struct PixelBox {
    int32_t x0, x1, y0, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelBox Cut(const PixelBox& other) const;
};

// The picture one frame draws into: 32-bit ARGB (0xAARRGGBB, the layout of the UI's textures and
// of SDL's ARGB8888), rows top first. Drawing code speaks screen pixels with the origin at the
// lower-left corner, y up, as the UI does; `Row` turns such a y into a row.
// Every write keeps to the frame's clip, the whole frame unless a mask narrows it.
class Frame {
public:
    Frame(uint32_t width, uint32_t height)
        : _width(width), _height(height), _argb(static_cast<size_t>(width) * height), _clip(Whole()) {}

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

    // The pixels drawing may write: those inside the frame whose centres lie in the clip rect.
    const PixelBox& clip() const { return _clip; }
    void SetClip(ui::Rect screenRect);
    void ClearClip() { _clip = Whole(); }
    // The pixels whose centres lie in a screen rect, cut to the clip.
    PixelBox BoxOf(ui::Vec2 min, ui::Vec2 max) const;

    void Clear(uint32_t argb);
    // Blends `color` (straight alpha) over the pixel at column x, row `row`, with `coverage` 0..1.
    void Blend(int32_t x, int32_t row, Color color, float coverage = 1);
    // The same for a pixel inside the clip, by its index, with an ARGB colour (straight alpha).
    void BlendPacked(size_t index, uint32_t argb) {
        uint32_t a = argb >> 24;
        if (a == 0) return;
        uint32_t& below = _argb[index];
        if (a == 255) {
            below = argb;
        } else if ((below >> 24) == 255) {  // over an opaque pixel, as every pixel of a cleared frame is
            below = 0xFF000000u | Mix(argb, below, a, 16) | Mix(argb, below, a, 8) | Mix(argb, below, a, 0);
        } else if ((below >> 24) == 0) {  // over nothing, as in a picture drawn apart to be turned
            below = argb;
        } else {
            BlendInside(index, argb);
        }
    }
    int32_t Row(float y) const { return static_cast<int32_t>(_height) - 1 - static_cast<int32_t>(y); }

private:
    static uint32_t Mix(uint32_t top, uint32_t bottom, uint32_t a, int shift) {
        uint32_t t = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
        return ((t * a + b * (255 - a) + 127) / 255) << shift;
    }
    void BlendInside(size_t index, uint32_t argb);
    PixelBox Whole() const { return {0, static_cast<int32_t>(_width), 0, static_cast<int32_t>(_height)}; }

    uint32_t _width;
    uint32_t _height;
    std::vector<uint32_t> _argb;
    PixelBox _clip;
};

// 0xAARRGGBB of a colour, each channel clamped to 0..1.
uint32_t PackArgb(Color color);
Color UnpackArgb(uint32_t argb);
// An ARGB colour times a tint of 0..255 a channel (0xAARRGGBB), channel by channel.
inline uint32_t MultiplyArgb(uint32_t argb, uint32_t tint) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= ((((argb >> shift) & 0xFF) * ((tint >> shift) & 0xFF) + 127) / 255) << shift;
    return out;
}
// Channel by channel.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace quill::render
