#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "server/records/all_casino_n_room_reply.h"

namespace Quillamor::Mgrs {

// The casinos and rooms and the player's current choice among them.
class GameMgr_AllCasinoNRoomHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_AllCasinoNRoomHandler)
public:
    using Casino = Quillamor::API::AllCasinoNRoomReply::Casinos;
    using Room = Quillamor::API::AllCasinoNRoomReply::Rooms;

    int32_t _selectedCasinoId = 0;
    int32_t _selectedRoomIndex = 0;
    std::string _selectedRoomId;
    std::shared_ptr<Quillamor::API::AllCasinoNRoomReply::ResponseData> _casinoNRoomInfo;

    void InitCasinoNRoomInfo(std::shared_ptr<Quillamor::API::AllCasinoNRoomReply::ResponseData> reply) {
        _casinoNRoomInfo = std::move(reply);
    }

    // The first stored casino whose `casinoId` is the text; null when none is.
    Casino* getCasinoByID(const std::string& casinoId) const;
    // The casino's room at the index given as text (a text that does not parse counts as 0);
    // null for no casino or an index outside its rooms.
    static Room* getRoomByID(Casino* casino, const std::string& roomIndex);
    Room* getRoomByID(const std::string& casinoId, const std::string& roomIndex) const;

    // The `roomId` of the room at `_selectedRoomIndex` in the casino whose id is
    // `_selectedCasinoId`; empty when the list has no such casino or room.
    std::string GetCurrentRoomID() const;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Mgrs
