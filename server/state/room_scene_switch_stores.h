#pragma once

#include "core/ties/room_scene_switch_stores.h"
#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// The stores' side of a room-scene switch, on the game store's object: the scene-switch flag of
// `GameMgr_SwitchSceneUpdateHandler` and the periodic work of the theme-jackpot and tournament
// handlers. It provides the scene-loading unit's IRoomSceneSwitchStores.
class RoomSceneSwitchStores : public quill::engine::Component, public IRoomSceneSwitchStores {
    QUILL_COMPONENT(RoomSceneSwitchStores)
public:
    void SetIsInLobby(bool isInLobby) override;
    void SwitchOffPeriodicOperations() override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Mgrs
