/*
 * Converts between screen pixels and world units by measuring from the screen's centre, which maps
 * to the camera object's position, with one scale for both axes.
 */
#include "platform/ui/camera.h"

#include "platform/engine/game_object.h"
#include "platform/ui/input.h"

namespace quill::ui {

// The screen's height spans twice orthographicSize: size 5 on 1000 pixels gives 0.01 units per
// pixel.
float Camera::UnitsPerPixel(Vec2 screen) const { return 2 * orthographicSize / screen.y; }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 size = Input::Of(world()).screenSize();
    float units = UnitsPerPixel(size);
    Vec3 eye = gameObject()->position();
    return {eye.x + (screen.x - size.x * 0.5f) * units, eye.y + (screen.y - size.y * 0.5f) * units, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 size = Input::Of(this->world()).screenSize();
    float units = UnitsPerPixel(size);
    Vec3 eye = gameObject()->position();
    // Written as a negation so that NaN is caught along with zero.
    if (!(units > 0)) return {size.x * 0.5f, size.y * 0.5f, world.z - eye.z};  // a camera of no size sees a point
    return {size.x * 0.5f + (world.x - eye.x) / units, size.y * 0.5f + (world.y - eye.y) / units, world.z - eye.z};
}

}  // namespace quill::ui
