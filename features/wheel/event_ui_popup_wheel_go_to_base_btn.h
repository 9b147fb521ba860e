#pragma once

#include "core/buttons/event_game_button_wth_data.h"
#include "features/wheel/data_ui_popup_wheel_btn.h"

namespace Quillamor::Events {

// A wheel button that only clicks: its tap is logged and sounds, and its owner acts on it.
class EventUIPopupWheel_GoToBaseBtn : public EventGameButtonWthData<Quillamor::Data::UIPopups::DataUIPopupWheelBtn> {
    QUILL_COMPONENT(EventUIPopupWheel_GoToBaseBtn)
};

}  // namespace Quillamor::Events
