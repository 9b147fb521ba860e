/*
 * Turns each touch of the frame into a copy of the click effect, placed in the world under the
 * effect parent.
 */
#include "core/ui/screen_touch_mgr.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input.h"

namespace Quillamor::Mgrs {

void ScreenTouchMgr::Update() {
    // Spawning uses all three references without further checks, so one that is unset or gone
    // turns the effect off.
    if (!_clickEffectObject || !_camera || !_effParent) return;
    for (const quill::ui::Touch& touch : quill::ui::Input::Of(world()).touches()) SpawnEffect(touch.position);
}

void ScreenTouchMgr::SpawnEffect(quill::engine::Vec2 screenPoint) {
    quill::engine::GameObject* parent = _effParent.Get();
    quill::engine::GameObject* eye = _camera->gameObject();
    // The effect lies in its parent's plane.
    float depth = parent->position().z - eye->position().z;
    // With the parent at z 90 and the camera at z -10, the depth is 100.
    quill::engine::Vec3 point = _camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    quill::engine::GameObject* effect = world().Instantiate(*_clickEffectObject, parent);
    if (effect == nullptr) return;
    // Placed before it is activated, so a copy of an inactive template first appears at the touch.
    effect->SetPosition(point);
    effect->SetActive(true);
}

void ScreenTouchMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_camera", _camera);
    v("_clickEffectObject", _clickEffectObject);
    v("_effParent", _effParent);
}

}  // namespace Quillamor::Mgrs
