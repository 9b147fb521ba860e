#include "server/state/game_mgr_all_casino_n_room_handler.h"

namespace Quillamor::Mgrs {

GameMgr_AllCasinoNRoomHandler::Casino* GameMgr_AllCasinoNRoomHandler::getCasinoByID(const std::string& casinoId) const {
    if (_casinoNRoomInfo == nullptr) return nullptr;
    for (Casino& casino : _casinoNRoomInfo->casinos)
        if (casino.casinoId == casinoId) return &casino;
    return nullptr;
}

std::string GameMgr_AllCasinoNRoomHandler::GetCurrentRoomID() const {
    if (_casinoNRoomInfo == nullptr) return {};
    const std::string casinoId = std::to_string(_selectedCasinoId);
    for (const auto& casino : _casinoNRoomInfo->casinos) {
        if (casino.casinoId != casinoId) continue;
        if (_selectedRoomIndex < 0 || static_cast<size_t>(_selectedRoomIndex) >= casino.rooms.size()) return {};
        return casino.rooms[static_cast<size_t>(_selectedRoomIndex)].roomId;
    }
    return {};
}

void GameMgr_AllCasinoNRoomHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_selectedCasinoId", _selectedCasinoId);
    v("_selectedRoomIndex", _selectedRoomIndex);
    v("_selectedRoomId", _selectedRoomId);
}

}  // namespace Quillamor::Mgrs
