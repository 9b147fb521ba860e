#pragma once

namespace Quillamor::API {

// Tells the room's tournament and theme-jackpot stores whether the player is in the room.
void SetPlayerInRoom(bool isEnterRoom);

}  // namespace Quillamor::API
