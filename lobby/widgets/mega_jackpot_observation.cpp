#include "lobby/widgets/mega_jackpot_observation.h"

#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::GameMgr;

void AddMegaJackpotObserver(const Quillamor::Mgrs::GameMgr_MegaJackpotHandler::Observer& observer, bool& added) {
    if (added || GameMgr::instance() == nullptr) return;
    auto* store = GameMgr::Find(&GameMgr::_megaJackpotHandler);
    if (store == nullptr) return;
    added = true;
    store->AddUpdateMegaJackpotCB(observer);
}

void RemoveMegaJackpotObserver(const Quillamor::Mgrs::GameMgr_MegaJackpotHandler::Observer& observer, bool& added) {
    if (!added) return;
    added = false;
    if (GameMgr::instance() == nullptr) return;
    if (auto* store = GameMgr::Find(&GameMgr::_megaJackpotHandler)) store->RemoveUpdateMegaJackpotCB(observer);
}

}  // namespace Quillamor::UIs
