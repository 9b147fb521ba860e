#pragma once

#include <memory>
#include <string_view>

#include "core/framework/callbacks.h"
#include "core/popups/data_ui_popup_alert_info.h"

namespace Quillamor::API {

// The alert of a call whose tenth attempt in a row failed: "Cancel" and "Retry".
class NetworkLostAlert {
public:
    using Record = Quillamor::Data::UIPopups::DataUIPopupAlertInfo;

    static constexpr std::string_view kTitle = "Network Lost";
    static constexpr std::string_view kContent = "Please check your network or try again later";

    // Switches input of UI layer 3 off and requests the alert through the popup queue; returns its
    // record. `onClosed` hears the pressed button's type before the alert closes, `closePopupCB`
    // runs once it has closed. Without a popup handler in the scene nothing can ask the player:
    // that is logged, and the alert counts as closed at once.
    static std::shared_ptr<Record> Open(Record::ClosedDelegate onClosed, CB closePopupCB);
};

}  // namespace Quillamor::API
