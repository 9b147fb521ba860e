#pragma once

#include <memory>

#include "core/save/login_status_setting.h"
#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "server/api/records/player_data.h"

// The player-record observers.
using CBWithPlayerInfo = quill::engine::Delegate<std::shared_ptr<PlayerData>>;

namespace Quillamor::Mgrs {

// The signed-in player's record as the server last sent it.
class PlayerMgr_PlayerInfoHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerInfoHandler)
public:
    bool _inited = false;
    bool isFirstInit = true;
    std::shared_ptr<PlayerData> _playerInfo = std::make_shared<PlayerData>();
    CBWithPlayerInfo _updatePlayerInfoCB;

    // Keeps the record itself (no copy) and tells the observers.
    void InitPlayerInfo(std::shared_ptr<PlayerData> record);
    // Refreshes the lobby top bar.
    void UpdatePlayerInfo();
    // The coin balance of the stored record: the sum of its "CHIP" holdings; an amount that does
    // not parse adds nothing.
    quill::data::Decimal GetCoin() const;

    LoginStatusSetting::LoginMode loginMode = LoginStatusSetting::LoginMode::Unknown;
    // How this session signed in (set by the login replies).
    void SetLoginModePlayer(LoginStatusSetting::LoginMode mode) { loginMode = mode; }
    LoginStatusSetting::LoginMode curLoginMode() const { return loginMode; }
};

}  // namespace Quillamor::Mgrs
