#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/wheel/data_ui_popup_wheel.h"
#include "features/wheel/ui_popup_wheel_mode.h"

namespace Quillamor::UIs {

// The lucky wheel: eight segments, turned to the one the server chose.
class UIPopupWheel : public GenericUIPopup<Data::UIPopups::DataUIPopupWheel> {
    QUILL_COMPONENT(UIPopupWheel)
public:
    using Mode = UIPopupWheelMode;
};

}  // namespace Quillamor::UIs
