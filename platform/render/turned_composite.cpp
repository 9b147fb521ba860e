#include "platform/render/turned_composite.h"

#include <algorithm>
#include <cmath>

namespace quill::render {

void CompositeTurned(Frame& frame, const Frame& upright, ui::Vec2 origin, const Affine& turn) {
    const auto width = static_cast<float>(upright.width()), height = static_cast<float>(upright.height());
    if (!(width > 0 && height > 0)) return;
    ui::Rect bounds = turn.Bounds({origin, {width, height}});
    auto x0 = std::max(0, static_cast<int32_t>(std::floor(bounds.min.x)));
    auto y0 = std::max(0, static_cast<int32_t>(std::floor(bounds.min.y)));
    auto x1 = std::min(static_cast<int32_t>(frame.width()), static_cast<int32_t>(std::ceil(bounds.max().x)));
    auto y1 = std::min(static_cast<int32_t>(frame.height()), static_cast<int32_t>(std::ceil(bounds.max().y)));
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
