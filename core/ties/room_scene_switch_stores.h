#pragma once

namespace Quillamor::Mgrs {

// What the game stores do once the room scene has loaded or unloaded, as the scene-loading unit
// tells them. The stores register it with `Frameworks::Provide<IRoomSceneSwitchStores>(this)`.
class IRoomSceneSwitchStores {
public:
    virtual ~IRoomSceneSwitchStores() = default;
    // The scene-switch store's flag: false once the room scene has loaded, true once it has gone.
    virtual void SetIsInLobby(bool isInLobby) = 0;
    // Switches off the periodic work of the all-rooms theme-jackpot, the room theme-jackpot and
    // the room-tournament stores (`ToggleOperation(false)`); the room's realtime data switches
    // them on again.
    virtual void SwitchOffPeriodicOperations() = 0;
};

}  // namespace Quillamor::Mgrs
