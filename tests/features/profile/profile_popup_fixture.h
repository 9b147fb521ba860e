#pragma once

#include <memory>
#include <string>

#include "core/ties/ui_popup_factory.h"
#include "features/profile/ui_popup_fb_bind_fail_warning.h"
#include "features/profile/ui_popup_profile.h"
#include "features/profile/ui_popup_profile_profile_handler.h"
#include "features/profile/ui_popup_profile_setting_handler.h"
#include "platform/sdk/local_device.h"
#include "platform/sdk/local_sdk.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Profile::Testing {

// Stands for the game's factory: opens the profile popup from its template on the system layer.
class ProfileFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(ProfileFactory)
public:
    std::shared_ptr<quill::engine::Template> prefab;
    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Quillamor::Mgrs::PopUpUIType type, CB close,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override;

protected:
    void Awake() override;
};

// The request scene signed in at the stand-in server as the player with the long name (123456789
// coins, no spins counted), its record and profile fetched, with the keyboard and device
// stand-ins handed to the game.
class ProfilePopupTest : public Quillamor::API::Testing::APITest {
protected:
    using Popup = Quillamor::UIs::UIPopupProfile;
    using Tab = Common::UIPopupSwitch_Tab;

    static constexpr const char* kPlayerId = "1003";
    static constexpr const char* kProfilePath = "slot/api/player/profile/";
    static constexpr const char* kUpdatePath = "slot/api/player/update/";
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    std::unique_ptr<quill::sdk::LocalDevice> device;
    Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* playerInfo = nullptr;
    Quillamor::Mgrs::GameMgr* gameMgr = nullptr;
    quill::engine::Ref<Popup> popup;
    ProfileFactory* factory = nullptr;

    void SetUp() override;
    void TearDown() override;

    // The record and the profile fetched again.
    void RefreshProfile();
    // Renames the player at the server through the rename flow; `after` runs when it has ended.
    void RenameAtServer(const std::string& name, CB after = {});
    static constexpr const char* kSeedName = "Abcdefghijklmnopqrstuvwxy";  // the player's name as seeded

    // The popup opened through the popup handler on `tab`.
    void OpenPopup(Tab tab, bool notificationOn = true);
    // The Facebook bind warning opened from its template on the system layer with `message`.
    quill::engine::Ref<Quillamor::UIs::UIPopupFBBindFailWarning> OpenBindWarning(const std::string& message);
    Quillamor::UIs::UIPopupProfile_ProfileHandler& ProfileTab() const;
    Quillamor::UIs::UIPopupProfile_SettingHandler& SettingTab() const;
    // Taps an object's engine button through the input path; true when the tap clicked it.
    bool Tap(const quill::engine::Component& on);
    void Shoot(const char* name);
    size_t Sent(const std::string& sub, const char* method) const;
    static bool Shown(const quill::engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
};

}  // namespace Quillamor::Profile::Testing
