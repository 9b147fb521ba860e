#pragma once

#include <cstdint>

namespace Quillamor::UIs {

// The two kinds of booster, each with its own panel in the booster popup.
enum class UIPopupPropsType : int32_t { None = 0, RewardBuff = 1, ExpBuff = 2 };

}  // namespace Quillamor::UIs
