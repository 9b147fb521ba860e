#pragma once

#include <cstdint>

#include "platform/engine/math_types.h"

namespace Quillamor::UIs {

// The two kinds of booster, each with its own panel in the booster popup.
enum class UIPopupPropsType : int32_t { None = 0, RewardBuff = 1, ExpBuff = 2 };

// The tints of the popup's switches and slot backgrounds: white as drawn, grey dimmed.
inline constexpr quill::engine::Color kPropsWhite{1, 1, 1, 1};
inline constexpr quill::engine::Color kPropsGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace Quillamor::UIs
