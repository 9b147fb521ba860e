#include "server/state/stores.h"

#include <string_view>

#include "core/framework/type_name.h"
#include "server/api/api_reply.h"

namespace Quillamor::API::Stores {
namespace {

template <class Handler, class Mgr>
Handler* Find(quill::engine::Ref<Handler> Mgr::*field) {
    Mgr* mgr = Mgr::instance();
    Handler* handler = mgr != nullptr ? (mgr->*field).Get() : nullptr;
    if (handler == nullptr) Reply::LogError("No " + Frameworks::ShortTypeName<Handler>() + " in the scene");
    return handler;
}

}  // namespace

Mgrs::GameMgr_AllCasinoNRoomHandler* AllCasinoNRoom() { return Find(&Mgrs::GameMgr::_allCasinoNRoomHandler); }

Mgrs::GameMgr_CasinoRoomSlotBetHandler* CasinoRoomSlotBet() { return Find(&Mgrs::GameMgr::_casinoRoomSlotBetHandler); }

Mgrs::PlayerMgr_PlayerInfoHandler* PlayerInfo() { return Find(&Mgrs::PlayerMgr::_playerInfoHandler); }

Mgrs::PlayerMgr_PlayerRoomTournamentHandler* RoomTournament() {
    return Find(&Mgrs::PlayerMgr::_playerRoomTournamentHandler);
}

Mgrs::PlayerMgr_PlayerRoomThemeJackpotHandler* RoomThemeJackpot() {
    return Find(&Mgrs::PlayerMgr::_playerRoomThemeJackpotHandler);
}

std::string SelectedRoomId() {
    const auto* rooms = AllCasinoNRoom();
    return rooms != nullptr ? rooms->_selectedRoomId : std::string();
}

}  // namespace Quillamor::API::Stores
