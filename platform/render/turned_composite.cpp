#include "platform/render/turned_composite.h"

#include <algorithm>
#include <cmath>

namespace quill::render {

void CompositeTurned(Frame& frame, const Frame& upright, ui::Vec2 origin, const Affine& turn) {
    const auto width = static_cast<float>(upright.width()), height = static_cast<float>(upright.height());
    if (!(width > 0 && height > 0)) return;
    ui::Rect bounds = turn.Bounds({origin, {width, height}});
    if (!(std::isfinite(bounds.min.x) && std::isfinite(bounds.min.y) && std::isfinite(bounds.size.x) && std::isfinite(bounds.size.y))) return;
    // Cut to the frame's clip while still in floats, so that far-off bounds never overflow a column.
    const PixelBox& clip = frame.clip();
    auto cut = [](float v, int32_t lo, int32_t hi) { return static_cast<int32_t>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi))); };
    const int32_t x0 = cut(std::floor(bounds.min.x), clip.x0, clip.x1), x1 = cut(std::ceil(bounds.max().x), clip.x0, clip.x1);
    const int32_t y0 = cut(std::floor(bounds.min.y), clip.y0, clip.y1), y1 = cut(std::ceil(bounds.max().y), clip.y0, clip.y1);
    const Affine back = turn.Inverse();
    for (int32_t y = y0; y < y1; ++y) {
        size_t rowStart = static_cast<size_t>(frame.Row(static_cast<float>(y))) * frame.width();
        ui::Vec2 at = back.Apply({static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f}) - origin;
        for (int32_t x = x0; x < x1; ++x, at.x += back.a, at.y += back.c) {
            if (!(at.x >= 0 && at.y >= 0 && at.x < width && at.y < height)) continue;
            uint32_t argb = upright.PixelAt(static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y));
            frame.BlendPacked(rowStart + static_cast<size_t>(x), argb);
        }
    }
}

}  // namespace quill::render
