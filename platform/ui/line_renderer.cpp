/*
 * Stores a line's points and works out its width and colour at a fraction of its length. Point
 * access is checked against the list, which these methods never grow.
 */
#include "platform/ui/line_renderer.h"

#include <string>

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect.h"

namespace quill::ui {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void LineRenderer::Fields(engine::FieldVisitor& v) {
    v("positions", positions);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
    v("tint", tint);
    v("useWorldSpace", useWorldSpace);
}

// A bad index is logged and answered with a default-built vector, so callers cannot tell it from a
// real point there.
Vec3 LineRenderer::GetPosition(size_t index) const {
    if (index < positions.size()) return positions[index];
    engine::Console::Error("Line '" + gameObject()->name() + "' has no position " + std::to_string(index));
    return {};
}

void LineRenderer::SetPosition(size_t index, Vec3 position) {
    if (index < positions.size()) {
        positions[index] = position;
        return;
    }
    engine::Console::Error("Line '" + gameObject()->name() + "' has " + std::to_string(positions.size()) +
                           " positions; position " + std::to_string(index) + " not set");
}

// Widths 2 and 4 at t 0.25 give 2.5; a t outside 0..1 takes the nearer end.
float LineRenderer::WidthAt(float t) const { return Lerp(startWidth, endWidth, Clamp01(t)); }

Color LineRenderer::ColorAt(float t) const {
    t = Clamp01(t);
    // The tint is applied after blending, alpha included: alpha 1 to 0 at t 0.5 with tint alpha
    // 0.5 gives 0.25.
    return {Lerp(startColor.r, endColor.r, t) * tint.r, Lerp(startColor.g, endColor.g, t) * tint.g,
            Lerp(startColor.b, endColor.b, t) * tint.b, Lerp(startColor.a, endColor.a, t) * tint.a};
}

}  // namespace quill::ui
