#pragma once

#include "core/save/login_status_setting.h"
#include "platform/engine/component.h"

namespace Quillamor::Mgrs {

// The signed-in player's record and how this session signed in.
class PlayerMgr_PlayerInfoHandler : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerInfoHandler)
public:
    LoginStatusSetting::LoginMode loginMode = LoginStatusSetting::LoginMode::Unknown;

    // How this session signed in (set by the login replies).
    void SetLoginModePlayer(LoginStatusSetting::LoginMode mode) { loginMode = mode; }
    LoginStatusSetting::LoginMode curLoginMode() const { return loginMode; }
};

}  // namespace Quillamor::Mgrs
