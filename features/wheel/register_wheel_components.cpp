/*
 * Registers the wheel popup through the shared helper, which closes it to content bundles.
 */
#include "features/wheel/register_wheel_components.h"

#include "features/register_game_components.h"
#include "features/wheel/ui_popup_wheel.h"

namespace Quillamor::UIs {

void RegisterWheelComponents(quill::engine::World& world) { RegisterGameComponents<UIPopupWheel>(world); }

}  // namespace Quillamor::UIs
