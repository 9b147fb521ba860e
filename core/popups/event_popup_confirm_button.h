#pragma once

#include "core/buttons/event_game_button_wth_data.h"
#include "core/popups/data_ui_popup_msg.h"

namespace Quillamor::Events {

// A popup's close button: its popup hands it a record whose `_confirmDelegate` closes the popup.
class EventPopupConfirmButton : public EventGameButtonWthData<Quillamor::Data::UIPopups::DataUIPopupMsg> {
    QUILL_COMPONENT(EventPopupConfirmButton)
public:
    // The base click, then the record's close callback; without one, the error
    // "[<object>] Data is null" under UI.
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
