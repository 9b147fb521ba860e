#pragma once

#include "platform/engine/component.h"

class PlayerData;

namespace Quillamor::Mgrs {

// A bar that shows the player's progress (experience in the level, VIP points in the VIP level)
// and picks its own values from the player record (the lobby's progress bars derive it).
class PlayerProgressBar : public quill::engine::Component {
public:
    virtual void Init(const PlayerData& playerInfo) = 0;
};

}  // namespace Quillamor::Mgrs
