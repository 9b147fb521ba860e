#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math_types.h"

namespace quill::ui {

using engine::Color;
using engine::Vec3;

// A polyline drawn in world space (or, without `useWorldSpace`, in the object's space) through
// its positions. Width and colour run from the start values at the first point to the end values
// at the last; the tint multiplies the colour (a material's tint colour). Disabling the component
// hides it.
class LineRenderer : public engine::Component {
    QUILL_COMPONENT(LineRenderer)
public:
    std::vector<Vec3> positions;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;
    Color tint;
    bool useWorldSpace = true;

    void Fields(engine::FieldVisitor& v) override;

    size_t positionCount() const { return positions.size(); }
    // Out-of-range indices are refused with a console line (GetPosition gives the origin).
    Vec3 GetPosition(size_t index) const;
    void SetPosition(size_t index, Vec3 position);
    // Along the line, 0 the first point, 1 the last.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
};

}  // namespace quill::ui
