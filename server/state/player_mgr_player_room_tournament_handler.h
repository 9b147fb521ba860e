#pragma once

#include <cstdint>
#include <memory>

#include "core/framework/callbacks.h"
#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "server/records/room_tournament_reply.h"

namespace Quillamor::Mgrs {

// The tournament of the room the player sits in, with the one in-room ranking panel that
// observes it (its progress and its reward).
class PlayerMgr_PlayerRoomTournamentHandler : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRoomTournamentHandler)
public:
    // The player's rank and the amount won when a tournament pays out.
    using CBTournamentReward = quill::engine::Callback<int32_t, quill::data::Decimal>;
    using ProgressObserver = quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>;

    bool _isEnterRoom = false;
    std::shared_ptr<Quillamor::API::RoomTournamentReply::ResponseData> _roomTournamentInfo;
    bool _isInited = false;
    ProgressObserver _updateProgressCB;  // the in-room ranking panel, one observer
    CBTournamentReward rewardCB;         // the same panel's reward, one observer
    bool _isReady = false;

    // Leaving the room also forgets that data has arrived.
    void SetIsEnterRoom(bool isEnterRoom);
    // Keeps the reply, logs its dates, and hands it to the ranking panel while the player is in
    // the room.
    void InitRoomTournamentInfo(std::shared_ptr<Quillamor::API::RoomTournamentReply::ResponseData> reply);
    // Both observers replace the ones before; the progress observer is then called with nothing.
    void AddUpdateProgresCB(const ProgressObserver& progress, const CBTournamentReward& reward);
    // Clears each observer that is the one passed: a panel going away after a newer one has
    // registered leaves the newer one's observers in place.
    void RemoveUpdateProgressCB(const ProgressObserver& progress, const CBTournamentReward& reward);
    // Tells the reward observer, when there is one.
    void getTournamentReward(int32_t rank, quill::data::Decimal amount);
    // Off while a scene loads or unloads.
    void ToggleOperation(bool isReady) { _isReady = isReady; }
};

}  // namespace Quillamor::Mgrs
