#pragma once

#include <memory>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/room_tournament_reply.h"

namespace Quillamor::Mgrs {

// The tournament of the room the player sits in.
class PlayerMgr_PlayerRoomTournamentHandler : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRoomTournamentHandler)
public:
    bool _isEnterRoom = false;
    std::shared_ptr<Quillamor::API::RoomTournamentReply::ResponseData> _roomTournamentInfo;
    bool _isInited = false;
    CBWithObj _updateProgressCB;  // the in-room ranking panel
    bool _isReady = false;

    // Leaving the room also forgets that data has arrived.
    void SetIsEnterRoom(bool isEnterRoom);
    // The scene-load step switches it off.
    void ToggleOperation(bool isReady) { _isReady = isReady; }
    // Keeps the reply, logs its dates, and hands it to the ranking panel while the player is in
    // the room.
    void InitRoomTournamentInfo(std::shared_ptr<Quillamor::API::RoomTournamentReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
