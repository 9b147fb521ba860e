#pragma once

#include "server/socket/socket_io_mgr_basic_handler.h"

namespace Quillamor::Mgrs {

// The realtime channel inside a room: joins with the room's "GetGameData" and hands the room's
// theme jackpots, its tournament and the player's tournament reward to the player store. Data for
// another room than the chosen one is dropped.
class SocketIOMgr_GameHandler : public SocketIOMgr_BasicHandler {
    QUILL_COMPONENT(SocketIOMgr_GameHandler)
public:
    void initSocketOn() override;
    // {"roomId", "playerId"}.
    void connect() override;

    virtual void GetGameData(const Event& event);
    // Only a rank and an amount both above 0 count.
    virtual void GetRoomTourReward(const Event& event);
};

}  // namespace Quillamor::Mgrs
