#include "platform/render/frame.h"

#include <algorithm>
#include <cmath>

namespace quill::render {
namespace {

uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

PixelBox PixelBox::Cut(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::min(x1, other.x1), std::max(y0, other.y0), std::min(y1, other.y1)};
}

PixelBox Frame::BoxOf(ui::Vec2 min, ui::Vec2 max) const {
    auto low = [](float v) { return static_cast<int32_t>(std::floor(std::clamp(v + 0.5f, -1e9f, 1e9f))); };
    return PixelBox{low(min.x), low(max.x), low(min.y), low(max.y)}.Cut(_clip);
}

void Frame::SetClip(ui::Rect screenRect) {
    _clip = Whole();
    _clip = BoxOf(screenRect.min, screenRect.max());
}

uint32_t PackArgb(Color c) { return Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b); }

Color UnpackArgb(uint32_t argb) {
    auto at = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFF) / 255.0f; };
    return {at(16), at(8), at(0), at(24)};
}

uint32_t Frame::PixelAt(engine::Vec2 point) const {
    if (!(point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(_width) && point.y < static_cast<float>(_height))) return 0;
    return PixelAt(static_cast<uint32_t>(point.x), static_cast<uint32_t>(point.y));
}

void Frame::Clear(uint32_t argb) { std::fill(_argb.begin(), _argb.end(), argb); }

void Frame::Blend(int32_t x, int32_t row, Color color, float coverage) {
    int32_t y = static_cast<int32_t>(_height) - 1 - row;
    if (x < _clip.x0 || y < _clip.y0 || x >= _clip.x1 || y >= _clip.y1) return;
    color.a *= coverage;
    BlendPacked(static_cast<size_t>(row) * _width + static_cast<size_t>(x), PackArgb(color));
}

void Frame::BlendInside(size_t index, uint32_t argb) {
    Color color = UnpackArgb(argb);
    float a = color.a;
    Color below = UnpackArgb(_argb[index]);
    float outA = a + below.a * (1 - a);
    auto mix = [&](float top, float bottom) { return outA > 0 ? (top * a + bottom * below.a * (1 - a)) / outA : 0.0f; };
    _argb[index] = PackArgb({mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), outA});
}

}  // namespace quill::render
