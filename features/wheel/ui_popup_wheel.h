#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/wheel/data_ui_popup_wheel.h"
#include "features/wheel/ui_popup_wheel_mode.h"

namespace Quillamor::UIs {

// The lucky wheel: a free, a bought or an event spin, or a progress-bar reward.
class UIPopupWheel : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupWheel> {
    QUILL_COMPONENT(UIPopupWheel)
public:
    using Mode = UIPopupWheelMode;
};

}  // namespace Quillamor::UIs
