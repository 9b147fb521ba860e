#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/room_theme_jackpot_reply.h"

namespace Quillamor::Mgrs {

// The theme jackpots of the room the player sits in, kept fresh by the room's realtime data and a
// poll while the player is in the room. While it is ready (the room's realtime data came), the
// player is in the room and data has arrived, the in-room panel hears the jackpots every frame and
// the room's jackpots are asked for every 5 seconds.
class PlayerMgr_PlayerRoomThemeJackpotHandler : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRoomThemeJackpotHandler)
public:
    using Observer = quill::engine::Callback<std::vector<uint64_t>>;

    bool _isEnterRoom = false;
    std::shared_ptr<Quillamor::API::RoomThemeJackpotReply::ResponseData> _playerRoomThemeJackpotInfo =
        std::make_shared<Quillamor::API::RoomThemeJackpotReply::ResponseData>();
    bool _isInited = false;
    CBWithUlongArr _updateProgressCB;
    float _periodicTime = 5.0f;     // seconds between polls
    float _tmpPeriodicTime = 0.0f;  // seconds left to the next poll
    bool _isReady = false;

    // Entering restarts the poll clock; leaving also forgets that data has arrived.
    void SetIsEnterRoom(bool isEnterRoom);
    void InitPlayerRoomThemeJackpotInfo(std::shared_ptr<Quillamor::API::RoomThemeJackpotReply::ResponseData> reply);
    // On with the room's first realtime data; off while a scene loads or unloads.
    void ToggleOperation(bool isReady) { _isReady = isReady; }
    // The three jackpots, each 0 when its text does not parse.
    std::vector<uint64_t> GetJackpotArr() const;
    // Adds the observer, then tells every observer the jackpots.
    void AddUpdateProgresCB(const Observer& observer);
    void RemoveUpdateProgressCB(const Observer& observer) { _updateProgressCB -= observer; }

protected:
    void Update() override;

private:
    void CountDownToPoll();
    // The room's jackpots, once, without retries; a success switches the in-room jackpot and
    // ranking panel on again, which re-enters it with the fresh data. A failure waits for the next.
    void Poll();
};

}  // namespace Quillamor::Mgrs
