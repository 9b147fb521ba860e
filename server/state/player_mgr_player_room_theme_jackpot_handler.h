#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/room_theme_jackpot_reply.h"

namespace Quillamor::Mgrs {

// The theme jackpots of the room the player sits in, kept fresh by the room's realtime data and a
// poll while the player is in the room.
class PlayerMgr_PlayerRoomThemeJackpotHandler : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRoomThemeJackpotHandler)
public:
    bool _isEnterRoom = false;
    std::shared_ptr<Quillamor::API::RoomThemeJackpotReply::ResponseData> _playerRoomThemeJackpotInfo =
        std::make_shared<Quillamor::API::RoomThemeJackpotReply::ResponseData>();
    bool _isInited = false;
    float _periodicTime = 5.0f;     // seconds between polls
    float _tmpPeriodicTime = 0.0f;  // seconds left to the next poll
    bool _isReady = false;

    // Entering restarts the poll clock; leaving also forgets that data has arrived.
    void SetIsEnterRoom(bool isEnterRoom);
    // The room's realtime data switches it on; the scene-load step switches it off.
    void ToggleOperation(bool isReady) { _isReady = isReady; }
    void InitPlayerRoomThemeJackpotInfo(std::shared_ptr<Quillamor::API::RoomThemeJackpotReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
