#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math_types.h"
#include "platform/ui/rect.h"

namespace quill::ui {

using engine::Vec3;

// An orthographic camera looking down the z axis from its object's world position: the screen
// shows `orthographicSize` world units from the centre to the top edge, and as many to the side as
// the screen's aspect gives. The camera's rotation is not applied.
class Camera : public engine::Component {
    QUILL_COMPONENT(Camera)
public:
    float orthographicSize = 5;

    void Fields(engine::FieldVisitor& v) override { v("orthographicSize", orthographicSize); }

    // A screen point (pixels from the lower-left corner; z the distance in front of the camera)
    // to a world point.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    // World units per screen pixel.
    float UnitsPerPixel(Vec2 screen) const;
};

}  // namespace quill::ui
