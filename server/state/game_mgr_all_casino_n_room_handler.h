#pragma once

#include <string>

#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// The casinos and rooms and the player's current choice.
class GameMgr_AllCasinoNRoomHandler final : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_AllCasinoNRoomHandler)
public:
    std::string _selectedRoomId;  // empty in the lobby
};

}  // namespace Quillamor::Mgrs
