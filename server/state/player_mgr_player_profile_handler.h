#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/user_profile_data.h"

namespace Quillamor::Mgrs {

// The player's profile.
class PlayerMgr_PlayerProfileHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerProfileHandler)
public:
    bool _inited = false;
    std::shared_ptr<UserProfileData> _playerProfile = std::make_shared<UserProfileData>();

    // Keeps the reply itself (no copy); a later reply replaces it.
    void InitPlayerProfile(std::shared_ptr<UserProfileData> reply);
};

}  // namespace Quillamor::Mgrs
