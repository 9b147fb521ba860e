#pragma once

#include <optional>

// Asks for the player record again after the server granted something, with no callbacks of its
// own: the stores and bars follow from the reply. `needUpdateUI` set replaces the template's
// `_needUpdateUI`; unset keeps what the template holds.
namespace Quillamor::API {

void RefreshPlayerInfo(bool retry, std::optional<bool> needUpdateUI);

}  // namespace Quillamor::API
