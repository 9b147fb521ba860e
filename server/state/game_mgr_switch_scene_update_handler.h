#pragma once

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// Whether the lobby is showing (true) or a room scene is loaded, for the displays that differ.
class GameMgr_SwitchSceneUpdateHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_SwitchSceneUpdateHandler)
public:
    using Observer = quill::engine::Callback<bool>;

    CBWithBool _isInLobbyCB;
    bool _isInLobby = true;

    bool IsInLobby() const { return _isInLobby; }
    // The scene-load step: false once the room scene has loaded, true once it has unloaded.
    // Tells the observers.
    void SetIsInLobby(bool isInLobby);
    // Adds the observer and tells it the flag at once.
    void AddIsInLobbyCB(const Observer& observer);
    void RemoveIsInLobbyCB(const Observer& observer) { _isInLobbyCB -= observer; }
};

}  // namespace Quillamor::Mgrs
