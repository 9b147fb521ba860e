#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "core/save/login_status_setting.h"
#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "server/records/player_data.h"

// The player-record observers.
using CBWithPlayerInfo = quill::engine::Delegate<std::shared_ptr<PlayerData>>;

namespace Quillamor::Mgrs {

// The signed-in player's record as the server last sent it, its observers, the login mode of the
// session and the player's Facebook friends.
class PlayerMgr_PlayerInfoHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerInfoHandler)
public:
    // One observer: bind it to its component, so that it falls silent once that is gone and the
    // same method of the same component removes what it added.
    using Observer = quill::engine::Callback<std::shared_ptr<PlayerData>>;

    static constexpr const char* kChipTypeCode = "CHIP";
    static constexpr const char* kGiftChipSubCode = "GIFT_CHIP";
    static constexpr const char* kPaidChipSubCode = "PAID_CHIP";

    bool _inited = false;
    bool isFirstInit = true;
    std::shared_ptr<PlayerData> _playerInfo = std::make_shared<PlayerData>();
    CBWithPlayerInfo _updatePlayerInfoCB;
    LoginStatusSetting::LoginMode loginMode = LoginStatusSetting::LoginMode::Unknown;
    std::vector<std::string> FbFriendIDs;  // set by `updateFriendList`
    CBWithObj onUpdateCB;                  // gets each friend's profile (`FriendData`)

    // Keeps the record itself (no copy), flies the coins a win brought, and tells the observers.
    void InitPlayerInfo(std::shared_ptr<PlayerData> record);
    // Refreshes the lobby top bar.
    void UpdatePlayerInfo();

    // The coin balance of the stored record: the sum of its "CHIP" holdings; an amount that does
    // not parse adds nothing.
    quill::data::Decimal GetCoin() const;
    // Spends a bet before the server confirms it: gift chips first, then paid chips, neither below
    // 0; what they do not cover waits for the next player record.
    void UseCoin(const quill::data::Decimal& amount);
    // The amount of the first holding of that type (0 when it does not parse); the smallest
    // decimal when the player holds none.
    quill::data::Decimal GetPlayerAssetAmount(const std::string& typeCode) const;

    // Adds the observer; once a record has arrived it is called at once with it.
    void AddUpdatePlayerInfoCB(const Observer& observer);
    void RemoveUpdatePlayerInfoCB(const Observer& observer) { _updatePlayerInfoCB -= observer; }

    // How this session signed in (set by the login replies).
    void SetLoginModePlayer(LoginStatusSetting::LoginMode mode) { loginMode = mode; }
    LoginStatusSetting::LoginMode curLoginMode() const { return loginMode; }

    // Signed in to Facebook: asks for the friend list, then each friend's profile through the API
    // manager's template slot (the framework below the stores, so no request class is named), and
    // calls `cb` once per profile, in reply order. Not signed in: nothing, and `cb` is never called.
    void updateFriendList(const CBWithObj& cb);

private:
    bool CoinsFly(const quill::data::Decimal& oldBalance, const quill::data::Decimal& newBalance) const;
};

}  // namespace Quillamor::Mgrs
