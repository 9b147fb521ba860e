#pragma once

#include "core/popups/data_ui_popup_msg.h"
#include "core/settings/common.h"

namespace Quillamor::Data::UIPopups {

// The profile popup's tab to open on and the sound and notification switches it shows.
class DataUIPopupProfile : public DataUIPopupMsg {
public:
    Common::UIPopupSwitch_Tab _selectedTab = Common::UIPopupSwitch_Tab::None;
    bool _isBGMOn = false;
    bool _isSFXOn = false;
    bool _isNotificationOn = false;
};

}  // namespace Quillamor::Data::UIPopups
