#pragma once

#include <cstdint>
#include <string_view>

namespace Quillamor::Mgrs {

// The realtime channel's names: a value's name is the event name on the wire. `roomTourDetail`
// and `roomJackpotDetail` name payload members and are never registered as events.
enum class SocketIOKey : int32_t {
    connect = 0,
    GetMessage = 1,
    GetThemeJackpot = 2,
    GetMegaJackpot = 3,
    GetGameData = 4,
    roomTourDetail = 5,
    roomJackpotDetail = 6,
    GetMegaJackpotResult = 7,
    GetRoomTourReward = 8,
};

// The value's name ("GetGameData"); empty for a value outside the enum.
std::string_view SocketIOKeyName(SocketIOKey key);

}  // namespace Quillamor::Mgrs
