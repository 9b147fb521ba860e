#include "server/state/selected_room_source.h"

#include "core/framework/provided.h"
#include "server/state/game_mgr.h"

namespace Quillamor::Mgrs {

void SelectedRoomSource::Awake() { Quillamor::Frameworks::Provide<Quillamor::UIs::ISelectedRoomSource>(this); }

std::optional<Quillamor::UIs::SelectedRoom> SelectedRoomSource::FindSelectedRoom() const {
    const auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    if (rooms == nullptr) return std::nullopt;
    const auto* room = rooms->getRoomByID(std::to_string(rooms->_selectedCasinoId), std::to_string(rooms->_selectedRoomIndex));
    if (room == nullptr) return std::nullopt;
    return Quillamor::UIs::SelectedRoom{.casinoId = rooms->_selectedCasinoId,
                                        .roomIndex = rooms->_selectedRoomIndex,
                                        .tournament = room->tournament,
                                        .jackpot = room->jackpot};
}

bool SelectedRoomSource::HasThemeJackpot(const std::string& casinoId) {
    const auto* jackpots = GameMgr::Find(&GameMgr::_allRoomThemeJackpotHandler);
    return jackpots != nullptr && jackpots->HasThemeJackpot(casinoId);
}

}  // namespace Quillamor::Mgrs
