#pragma once

#include <cstdint>

namespace Quillamor::UIs {

// How the wheel runs, `UIPopupWheel::Mode`; declared apart so that the wheel's record can name it
// without the popup.
enum class UIPopupWheelMode : int32_t { Free = 0, Paid = 1, Event = 2, ProgressBarResult = 3 };

}  // namespace Quillamor::UIs
