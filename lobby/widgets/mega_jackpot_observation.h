#pragma once

#include "server/state/game_mgr_mega_jackpot_handler.h"

namespace Quillamor::UIs {

// How a display observes the mega-jackpot store: it adds itself when enabled (if the game store
// exists) and again on its first frame while it is not added, and removes itself when disabled.
// `added` is the display's flag against a second registration.
void AddMegaJackpotObserver(const Quillamor::Mgrs::GameMgr_MegaJackpotHandler::Observer& observer, bool& added);
void RemoveMegaJackpotObserver(const Quillamor::Mgrs::GameMgr_MegaJackpotHandler::Observer& observer, bool& added);

}  // namespace Quillamor::UIs
