#pragma once

#include <string>
#include <string_view>

#include "features/wheel/ui_popup_wheel_mode.h"

namespace Quillamor::UIs {

// The mode's name as the wheel's log lines write it ("Free", "Paid", "Event", "ProgressBarResult").
std::string_view WheelModeName(UIPopupWheelMode mode);
// A wait in seconds as the log writes it: "3", "1.5".
std::string SecondsText(float seconds);

}  // namespace Quillamor::UIs
