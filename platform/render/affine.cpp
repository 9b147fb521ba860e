#include "platform/render/affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quill::render {

Affine Affine::TurnAbout(ui::Vec2 pivot, float degrees) {
    // In double, so that quarter turns come out with exact zeros and ones.
    double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    auto c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    auto snap = [](float v) { return std::abs(v) < 1e-6f ? 0.0f : v; };
    c = snap(c);
    s = snap(s);
    return {c, -s, s, c, pivot.x - (c * pivot.x - s * pivot.y), pivot.y - (s * pivot.x + c * pivot.y)};
}

Affine Affine::After(const Affine& first) const {
    return {a * first.a + b * first.c, a * first.b + b * first.d, c * first.a + d * first.c, c * first.b + d * first.d,
            a * first.tx + b * first.ty + tx, c * first.tx + d * first.ty + ty};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    Affine inv{d / det, -b / det, -c / det, a / det, 0, 0};
    inv.tx = -(inv.a * tx + inv.b * ty);
    inv.ty = -(inv.c * tx + inv.d * ty);
    return inv;
}

ui::Rect Affine::Bounds(ui::Rect rect) const {
    ui::Vec2 lo = rect.min, hi = rect.max();
    const ui::Vec2 corners[] = {Apply(lo), Apply({hi.x, lo.y}), Apply({lo.x, hi.y}), Apply(hi)};
    ui::Vec2 min = corners[0], max = corners[0];
    for (ui::Vec2 p : corners) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min, max - min};
}

}  // namespace quill::render
