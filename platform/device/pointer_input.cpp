#include "platform/device/pointer_input.h"

#include "platform/ui/canvas_updater.h"
#include "platform/ui/input.h"
#include "platform/ui/raycast.h"
#include "platform/ui/tap.h"

namespace quill::device {
namespace {

bool BeyondDragThreshold(Vec2 travel) {
    return travel.x * travel.x + travel.y * travel.y > PointerInput::kDragThreshold * PointerInput::kDragThreshold;
}

}  // namespace

void PointerInput::Down(engine::World& world, Vec2 point) {
    ui::Input& input = ui::Input::Of(world);
    input.PressMouse(point);
    input.AddTouch({0, point, ui::TouchPhase::Began});
    _down = true;
    _downPoint = point;
    ui::UpdateCanvases(world);
    ui::Button* button = ui::ButtonAt(world, point);
    _held = button != nullptr && ui::Press(*button) ? engine::Ref<ui::Button>(button) : engine::Ref<ui::Button>();
}

void PointerInput::Move(engine::World& world, Vec2 point) {
    ui::Input& input = ui::Input::Of(world);
    input.SetMousePosition(point);
    if (!_down) return;
    input.AddTouch({0, point, ui::TouchPhase::Moved});
    ui::Button* held = _held.Get();
    if (held == nullptr || !BeyondDragThreshold(point - _downPoint)) return;
    _held = {};
    ui::Cancel(*held);
}

void PointerInput::Up(engine::World& world, Vec2 point) {
    if (!_down) return;
    _down = false;
    ui::Input& input = ui::Input::Of(world);
    input.SetMousePosition(point);
    input.AddTouch({0, point, ui::TouchPhase::Ended});
    ui::Button* held = _held.Get();
    _held = {};
    if (held == nullptr) return;
    ui::UpdateCanvases(world);
    if (ui::ButtonAt(world, point) == held) {
        ui::Release(*held);
    } else {
        ui::Cancel(*held);
    }
}

}  // namespace quill::device
