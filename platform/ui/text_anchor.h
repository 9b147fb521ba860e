#pragma once

#include <cstdint>

#include "platform/ui/rect.h"

namespace quill::ui {

// Where text sits in its rect, or children in a layout group.
enum class TextAnchor : int32_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the free space: x from the left, y from the top (0, 0.5 or 1).
inline Vec2 AlignmentFromTopLeft(TextAnchor anchor) {
    auto v = static_cast<int32_t>(anchor);
    if (v < 0 || v > 8) v = 0;
    return {static_cast<float>(v % 3) * 0.5f, static_cast<float>(v / 3) * 0.5f};
}

}  // namespace quill::ui
