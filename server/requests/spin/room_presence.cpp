#include "server/requests/spin/room_presence.h"

#include "server/state/stores.h"

namespace Quillamor::API {

void SetPlayerInRoom(bool isEnterRoom) {
    if (auto* tournament = Stores::RoomTournament()) tournament->SetIsEnterRoom(isEnterRoom);
    if (auto* themeJackpot = Stores::RoomThemeJackpot()) themeJackpot->SetIsEnterRoom(isEnterRoom);
}

}  // namespace Quillamor::API
