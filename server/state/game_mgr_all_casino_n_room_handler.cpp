/*
 * Looks up casinos and rooms in the stored reply by id and by index text.
 */
#include "server/state/game_mgr_all_casino_n_room_handler.h"

#include "platform/data/try_parse.h"

namespace Quillamor::Mgrs {

// The result points into the stored record, so it must not be kept past that record's replacement.
GameMgr_AllCasinoNRoomHandler::Casino* GameMgr_AllCasinoNRoomHandler::getCasinoByID(const std::string& casinoId) const {
    if (_casinoNRoomInfo == nullptr) return nullptr;
    for (Casino& casino : _casinoNRoomInfo->casinos)
        if (casino.casinoId == casinoId) return &casino;
    return nullptr;
}

GameMgr_AllCasinoNRoomHandler::Room* GameMgr_AllCasinoNRoomHandler::getRoomByID(Casino* casino, const std::string& roomIndex) {
    if (casino == nullptr) return nullptr;
    // Starting at 0 means the text "abc" picks the first room.
    int32_t index = 0;
    quill::data::TryParse(roomIndex, index);
    // An empty room list ends here too, since index 0 is not below size 0.
    if (index < 0 || static_cast<size_t>(index) >= casino->rooms.size()) return nullptr;
    return &casino->rooms[static_cast<size_t>(index)];
}

GameMgr_AllCasinoNRoomHandler::Room* GameMgr_AllCasinoNRoomHandler::getRoomByID(const std::string& casinoId,
                                                                                const std::string& roomIndex) const {
    return getRoomByID(getCasinoByID(casinoId), roomIndex);
}

std::string GameMgr_AllCasinoNRoomHandler::GetCurrentRoomID() const {
    // Both numbers go through text: casino 12 matches the id "12" but not "012". `_selectedRoomId`
    // is not consulted.
    const Room* room = getRoomByID(std::to_string(_selectedCasinoId), std::to_string(_selectedRoomIndex));
    return room != nullptr ? room->roomId : std::string();
}

void GameMgr_AllCasinoNRoomHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_selectedCasinoId", _selectedCasinoId);
    v("_selectedRoomIndex", _selectedRoomIndex);
    v("_selectedRoomId", _selectedRoomId);
}

}  // namespace Quillamor::Mgrs
