#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/component.h"

class UserProfileData;

namespace Quillamor::Mgrs {

// A player's avatar as the lobby's player icon shows it; the stores set the top bar's icon up
// from the player record through it.
class PlayerIconWidget : public quill::engine::Component {
public:
    enum class IconMode : int32_t { Normal = 0, IconOnly = 1, IconWithGift = 2, IconWithName = 3 };

    // Shows `data` (kept, not copied) in `mode`; `canClick` says whether taps open anything.
    virtual void setupData(std::shared_ptr<UserProfileData> data, IconMode mode, bool canClick) = 0;
    virtual bool CanClick() const = 0;
};

}  // namespace Quillamor::Mgrs
