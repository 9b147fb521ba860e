#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "platform/sdk/local_sdk.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/requests/social/api_get_friend_profile.h"
#include "server/ties/coin_flight.h"
#include "server/ties/facebook_friend_list.h"
#include "server/ties/notice_bar.h"
#include "server/ties/slot_machine_state.h"
#include "tests/server/requests/player/player_fixture.h"

namespace Quillamor::Mgrs::Testing {

// The lobby's counting text as the fillers see it: the last value it was asked to count to.
class CountingTextDouble final : public CountingNumberText {
    QUILL_COMPONENT(CountingTextDouble)
public:
    std::string counted;
    bool money = false;
    int counts = 0;
    void SetCountingText(const std::string& str, bool isMoneyRoundFormat, const std::string&) override {
        counted = str;
        money = isMoneyRoundFormat;
        ++counts;
    }
    void SetText(const std::string& str) override { counted = str; }
    void ForceReset() override { counted.clear(); }
};

class ProgressBarDouble final : public PlayerProgressBar {
    QUILL_COMPONENT(ProgressBarDouble)
public:
    const PlayerData* initedWith = nullptr;
    void Init(const PlayerData& playerInfo) override { initedWith = &playerInfo; }
};

class PlayerIconDouble final : public PlayerIconWidget {
    QUILL_COMPONENT(PlayerIconDouble)
public:
    std::shared_ptr<UserProfileData> shown;
    IconMode mode = IconMode::Normal;
    bool canClick = true;
    void setupData(std::shared_ptr<UserProfileData> data, IconMode iconMode, bool click) override {
        shown = std::move(data);
        mode = iconMode;
        canClick = click;
    }
    bool CanClick() const override { return canClick; }
};

// A lobby top bar whose refreshes by name fill its widgets through the player store. The real
// bar does nothing on "UpdateVIPNumber"; this one fills a VIP badge there, so the badge rule is
// reached through the same refresh as the other widgets.
class FilledTopBar final : public Quillamor::UIs::LobbyTopBarView {
    QUILL_COMPONENT(FilledTopBar)
public:
    CountingTextDouble* coin = nullptr;
    quill::ui::Text* name = nullptr;
    PlayerIconDouble* icon = nullptr;
    CountingTextDouble* inbox = nullptr;
    quill::engine::GameObject* inboxContainer = nullptr;
    ProgressBarDouble* lvBar = nullptr;
    ProgressBarDouble* vipBar = nullptr;
    quill::ui::Image* piggy = nullptr;
    float piggyFill = -1;
    CountingTextDouble* level = nullptr;
    quill::ui::Image* vip = nullptr;

    void Awake() override;
    void UpdateLvNumber() override { PlayerMgr::instance()->UpdateLvNumber(level); }
    void CustomUpdateLvNumber(int lvNum) override { PlayerMgr::instance()->CustomUpdateLvNumber(level, lvNum); }
    void resetProgressBarValue() override {}

    QUILL_METHODS(FilledTopBar, quill::engine::Component,
                  {"UpdateCoin", [](quill::engine::Component& c) { PlayerMgr::instance()->UpdateCoin(Self(c).coin); }},
                  {"UpdatePlayerName", [](quill::engine::Component& c) { PlayerMgr::instance()->UpdatePlayerName(Self(c).name); }},
                  {"UpdateIcon", [](quill::engine::Component& c) { PlayerMgr::instance()->updatePlayerIcon(Self(c).icon); }},
                  {"UpdateInboxCount",
                   [](quill::engine::Component& c) { PlayerMgr::instance()->UpdateInboxCount(Self(c).inbox, Self(c).inboxContainer); }},
                  {"UpdateLvExp", [](quill::engine::Component& c) { PlayerMgr::instance()->UpdateLvExp(Self(c).lvBar); }},
                  {"UpdateVIPExp", [](quill::engine::Component& c) { PlayerMgr::instance()->UpdateVIPExp(Self(c).vipBar); }},
                  {"UpdatePiggyBankProgress",
                   [](quill::engine::Component& c) { Self(c).piggyFill = PlayerMgr::instance()->UpdatePiggyBankProgress(Self(c).piggy); }},
                  {"UpdateLvNumber", [](quill::engine::Component& c) { Self(c).UpdateLvNumber(); }},
                  {"UpdateVIPNumber", [](quill::engine::Component& c) { PlayerMgr::instance()->UpdateVIP(Self(c).vip); }})

private:
    static FilledTopBar& Self(quill::engine::Component& c) { return static_cast<FilledTopBar&>(c); }
};

// The lobby bottom bar's mission badge.
class FilledBottomBar final : public Quillamor::UIs::UIView {
    QUILL_COMPONENT(FilledBottomBar)
public:
    CountingTextDouble* missions = nullptr;
    quill::engine::GameObject* missionsContainer = nullptr;

    void Awake() override;
    QUILL_METHODS(FilledBottomBar, quill::engine::Component, {"UpdateMissionCount", [](quill::engine::Component& c) {
                      auto& bar = static_cast<FilledBottomBar&>(c);
                      PlayerMgr::instance()->_playerMissionHandler->UpdateMissionCount(bar.missions, bar.missionsContainer);
                  }})
};

class FilledOverlayBar final : public Quillamor::UIs::OverlayBarView {
    QUILL_COMPONENT(FilledOverlayBar)
public:
    FilledTopBar* topBar = nullptr;
    FilledBottomBar* bottomBar = nullptr;

    void reset() override {}
    void playEntry() override {}
    void playExit() override {}
    void SwitchBottomBar(bool) override {}
    Quillamor::UIs::LobbyTopBarView* LobbyTopBar() const override { return topBar; }
    Quillamor::UIs::UIView* LobbyBottomBar() const override { return bottomBar; }
    Quillamor::UIs::InGameBottomBarView* InGameBottomBar() const override { return nullptr; }
};

// A loaded slot machine, in free spins or not.
class SlotMachineDouble final : public quill::engine::Component, public ISlotMachineState {
    QUILL_COMPONENT(SlotMachineDouble)
public:
    bool freeSpin = false;
    void Awake() override { Quillamor::Frameworks::Provide<ISlotMachineState>(this); }
    bool IsFreeSpin() const override { return freeSpin; }
    bool IsScatterEffect() const override { return freeSpin; }
    quill::data::Decimal AccumulatedScatterAmount() const override { return {}; }
    bool IsSpinningOrAutoSpinning() const override { return false; }
};

// The coin flight and the notice bar of the lobby: what they were asked to show.
class LobbyEffectsDouble final : public quill::engine::Component, public ICoinFlight, public INoticeBar {
    QUILL_COMPONENT(LobbyEffectsDouble)
public:
    std::vector<quill::data::Decimal> flights;
    std::vector<std::shared_ptr<Quillamor::API::PlayerMsgNoticeReply::ResponseData>> notices;
    void Awake() override {
        Quillamor::Frameworks::Provide<ICoinFlight>(this);
        Quillamor::Frameworks::Provide<INoticeBar>(this);
    }
    void PlayCoins(const quill::data::Decimal& amount) override { flights.push_back(amount); }
    void ShowNoticeBox(std::shared_ptr<Quillamor::API::PlayerMsgNoticeReply::ResponseData> shown) override { notices.push_back(std::move(shown)); }
};

// The Facebook manager's friend list over the Facebook stand-in, whose Graph is the stand-in
// server's.
class FacebookDouble final : public quill::engine::Component, public IFacebookFriendList {
    QUILL_COMPONENT(FacebookDouble)
public:
    quill::sdk::FacebookSdk* sdk = nullptr;
    void Awake() override { Quillamor::Frameworks::Provide<IFacebookFriendList>(this); }
    bool IsLoggedIn() const override { return sdk->IsLoggedIn(); }
    void GetFBFdList(quill::engine::Callback<const quill::sdk::FacebookGraphResult&> onResult) override {
        sdk->GraphGet("/me/friends", std::move(onResult));
    }
};

// The player-request scene with every player store, the overlay bars filled through the store,
// the lobby's effects and the Facebook stand-in; signed in as the seeded device player.
class PlayerStoresTest : public Quillamor::API::Testing::PlayerRequestTest {
protected:
    quill::sdk::LocalSdk facebookSdk{world, GraphSettings()};
    FilledTopBar* topBar = nullptr;
    FilledBottomBar* bottomBar = nullptr;
    LobbyEffectsDouble* effects = nullptr;
    FacebookDouble* facebook = nullptr;
    PlayerMgr_PlayerInfoHandler* info = nullptr;

    void SetUp() override;

    // Serves `record` as the next player record and fetches it through the player-info request,
    // which refreshes the top bar; the stored record afterwards.
    std::shared_ptr<PlayerData> Fetch(const std::string& record);
    // The same for a record holding these chips (null: no such holding).
    std::shared_ptr<PlayerData> FetchChips(std::optional<std::string> gift, std::optional<std::string> paid);
    static std::string Chips(const char* subCode, const std::string& amount);
    void Serve(std::string_view subPath, const std::string& body);

private:
    quill::sdk::LocalSdkSettings GraphSettings() const;
    void AddOverlay();
};

}  // namespace Quillamor::Mgrs::Testing
