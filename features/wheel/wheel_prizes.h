#pragma once

#include <string>
#include <string_view>

#include "features/wheel/ui_popup_wheel_mode.h"
#include "platform/data/decimal.h"

namespace Quillamor::UIs {

// The wheel has eight segments, named by the server's 1-based `sortKey`.
inline constexpr int kWheelSegments = 8;

// The segment index (0 to 7) a `sortKey` names; -1 when it names none (not a whole number, or
// outside 1 to 8).
int WheelSegmentIndex(std::string_view sortKey);

// The prize the free wheel shows for a segment: its base prize times the player's wheel bonus (a
// decimal text; 0 when it is not a number) plus 5000 for each Facebook friend.
quill::data::Decimal FreeWheelPrize(int segmentIndex, std::string_view rouletteBonus, int friends);

}  // namespace Quillamor::UIs
