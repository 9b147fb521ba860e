#include "features/wheel/register_wheel_components.h"

#include "core/framework/register_game_components.h"
#include "features/wheel/event_ui_popup_wheel_go_to_base_btn.h"
#include "features/wheel/event_ui_popup_wheel_spin_btn.h"
#include "features/wheel/task_uc_wheel_start_spin.h"
#include "features/wheel/ui_popup_wheel.h"
#include "features/wheel/wheel_pictures.h"

namespace Quillamor::UIs {

void RegisterWheelComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupWheel, Quillamor::Events::EventUIPopupWheelSpinBtn, Quillamor::Events::EventUIPopupWheel_GoToBaseBtn,
                           Quillamor::Task::TaskUC_WheelStartSpin>(world);
    AddWheelPictures(world);
}

}  // namespace Quillamor::UIs
