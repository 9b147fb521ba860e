#pragma once

#include <span>

#include "app/popups/popup_request.h"

namespace Quillamor::App {

// The lobby's popups: the room choice of the selected casino.
std::span<const PopupRowEntry> LobbyPopupRows();

}  // namespace Quillamor::App
