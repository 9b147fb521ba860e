#pragma once

#include "core/framework/callbacks.h"

// The server calls of a spin, each in retry mode. Without the request manager or its template
// nothing is sent and the call says so in the log.
namespace Quillamor::Mgrs::Machine {

// The player's bet: a paid spin first takes lines × bet from the coins shown, then the bet goes
// to the server, whose reply stops the reels. `cancelled` runs when the player gives the bet up
// on the "Network Lost" alert. False (nothing debited, nothing sent) without lines and a bet, or with none of either.
bool PlaceSpinBet(bool isFreeSpin, CB cancelled);
// The player record again, without the player-info bars being redrawn from it; `received` runs
// once it is in the store.
void FetchPlayerInfo(CB received);
void FetchPlayerProfile();

}  // namespace Quillamor::Mgrs::Machine
