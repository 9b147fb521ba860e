#include "features/wheel/wheel_log.h"

#include <cstdio>

namespace Quillamor::UIs {

std::string_view WheelModeName(UIPopupWheelMode mode) {
    switch (mode) {
        case UIPopupWheelMode::Free: return "Free";
        case UIPopupWheelMode::Paid: return "Paid";
        case UIPopupWheelMode::Event: return "Event";
        case UIPopupWheelMode::ProgressBarResult: return "ProgressBarResult";
    }
    return "Unknown";
}

std::string SecondsText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return text;
}

}  // namespace Quillamor::UIs
