#include "server/socket/socket_io_key.h"

namespace Quillamor::Mgrs {

std::string_view SocketIOKeyName(SocketIOKey key) {
    switch (key) {
        case SocketIOKey::connect: return "connect";
        case SocketIOKey::GetMessage: return "GetMessage";
        case SocketIOKey::GetThemeJackpot: return "GetThemeJackpot";
        case SocketIOKey::GetMegaJackpot: return "GetMegaJackpot";
        case SocketIOKey::GetGameData: return "GetGameData";
        case SocketIOKey::roomTourDetail: return "roomTourDetail";
        case SocketIOKey::roomJackpotDetail: return "roomJackpotDetail";
        case SocketIOKey::GetMegaJackpotResult: return "GetMegaJackpotResult";
        case SocketIOKey::GetRoomTourReward: return "GetRoomTourReward";
    }
    return {};
}

}  // namespace Quillamor::Mgrs
