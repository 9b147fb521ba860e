#pragma once

#include <span>

#include "app/popups/popup_request.h"

namespace Quillamor::App {

// The slot room's popups: the spin results, the bonus game, the tournament and jackpot rewards,
// the weekly top five and the pay table.
std::span<const PopupRowEntry> SlotRoomPopupRows();

}  // namespace Quillamor::App
