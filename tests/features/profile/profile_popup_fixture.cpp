#include "tests/features/profile/profile_popup_fixture.h"

#include "core/device/game_device.h"
#include "core/device/game_keyboard.h"
#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "core/framework/provided.h"
#include "core/settings/build_setting.h"
#include "core/settings/player_prefs_mgr.h"
#include "features/profile/task_app_ui_popup_profile_on_click_change_nam_btn.h"
#include "features/profile/register_profile_components.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/session/api_put_update_player_info.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Profile::Testing {

using namespace Quillamor::Mgrs;
using namespace Quillamor::API;

Quillamor::UIs::UIPopupBase* ProfileFactory::CreatePopup(UIMgr_UIPopupHandler& handler, PopUpUIType, CB,
                                                         std::shared_ptr<Quillamor::Data::DataNode> data) {
    auto* popup = InstantiatePopup<Quillamor::UIs::UIPopupProfile>(prefab, handler._popupUISystemHolder.Get());
    if (popup != nullptr) popup->OnEnter(std::static_pointer_cast<Quillamor::Data::UIPopups::DataUIPopupProfile>(data));
    return popup;
}

void ProfileFactory::Awake() { Quillamor::Frameworks::Provide<IUIPopupFactory>(this); }

void ProfilePopupTest::SetUp() {
    APITest::SetUp();
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    Quillamor::UIs::RegisterProfileComponents(world);
    auto* players = world.CreateObject("PlayerMgr");
    auto* playerMgr = players->AddComponent<PlayerMgr>();
    playerMgr->_playerInfoHandler = playerInfo = players->AddComponent<PlayerMgr_PlayerInfoHandler>();
    playerMgr->_playerProfileHandler = players->AddComponent<PlayerMgr_PlayerProfileHandler>();
    gameMgr = world.CreateObject("GameMgr")->AddComponent<GameMgr>();
    gameMgr->currentStge(GameMgr::GameStage::Lobby);
    world.CreateObject("BuildSetting")->AddComponent<BuildSetting>()->version_str = "1.0.0";
    world.CreateObject("PlayerPrefsMgr")->AddComponent<PlayerPrefsMgr>();
    auto& m = apiMgr->_apiMethods;
    m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
    m._apiGetPlayerProfile = AddTemplate<APIGetPlayerProfile>();
    m._apiPutUpdatePlayerInfo = AddTemplate<APIPutUpdatePlayerInfo>();
    login->_username = login->_password = "seed-device-0003";
    LogIn();
    sdk = std::make_unique<quill::sdk::LocalSdk>(world);
    device = std::make_unique<quill::sdk::LocalDevice>(persistent.Path());
    GameKeyboard::Of(world).Use(&sdk->keyboard());
    GameDevice::Of(world).Use(device.get());
    playerInfo->SetLoginModePlayer(LoginStatusSetting::LoginMode::Device);
    factory = uiMgr->gameObject()->AddComponent<ProfileFactory>();
    factory->prefab = LoadContentTemplate(world, "UIPopupProfile", "popups/UIPopupProfile.template.json");
    ASSERT_NE(factory->prefab, nullptr) << log.Text();
    RenameAtServer(kSeedName);  // tests before may have renamed the shared server's player
}

void ProfilePopupTest::RenameAtServer(const std::string& name, CB after) {
    Quillamor::Task::TaskAppUIPopupProfile_OnClickChangeNamBtn rename;
    rename._newNickName = name;
    bool ended = false;
    rename._cb += [&ended, after]() mutable {
        ended = true;
        after();
    };
    ASSERT_TRUE(rename.Init());
    ASSERT_TRUE(StepUntil([&] { return ended; })) << log.Text();
}

void ProfilePopupTest::TearDown() {
    GameKeyboard::Of(world).Use(nullptr);
    GameDevice::Of(world).Use(nullptr);
}

void ProfilePopupTest::RefreshProfile() {
    auto info = Record(false);
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(apiMgr->_apiMethods._apiGetPlayerInfo), info->request);
    auto profile = Record(false);
    APIGetPlayerProfile::PrepareAPI(APIGetPlayerProfile::Template(apiMgr->_apiMethods._apiGetPlayerProfile), profile->request);
    ASSERT_TRUE(StepUntil([&] { return info->success + info->fail > 0 && profile->success + profile->fail > 0; }));
    ASSERT_EQ(info->success + profile->success, 2) << log.Text();
}

void ProfilePopupTest::OpenPopup(Tab tab, bool notificationOn) {
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupProfile>();
    record->_selectedTab = tab;
    record->_isBGMOn = record->_isSFXOn = true;
    record->_isNotificationOn = notificationOn;
    popup = dynamic_cast<Popup*>(popups->CreateUIPopupOperation(PopUpUIType::Profile_TabProfile, {}, record));
    ASSERT_TRUE(popup) << log.Text();
    Step();  // buttons take taps from their first frame
}

quill::engine::Ref<Quillamor::UIs::UIPopupFBBindFailWarning> ProfilePopupTest::OpenBindWarning(const std::string& message) {
    auto description = LoadContentTemplate(world, "UIPopupFBBindFailWarning", "popups/UIPopupFBBindFailWarning.template.json");
    if (description == nullptr) return {};
    quill::engine::Ref<Quillamor::UIs::UIPopupFBBindFailWarning> warning =
        InstantiatePopup<Quillamor::UIs::UIPopupFBBindFailWarning>(description, popups->_popupUISystemHolder.Get());
    if (!warning) return warning;
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupFBBindFailWarning>();
    record->_warningMsg = message;
    warning->OnEnter(record);
    Step();  // buttons take taps from their first frame
    return warning;
}

Quillamor::UIs::UIPopupProfile_ProfileHandler& ProfilePopupTest::ProfileTab() const {
    return *dynamic_cast<Quillamor::UIs::UIPopupProfile_ProfileHandler*>(popup->_tabObj.at(0).Get());
}

Quillamor::UIs::UIPopupProfile_SettingHandler& ProfilePopupTest::SettingTab() const {
    return *dynamic_cast<Quillamor::UIs::UIPopupProfile_SettingHandler*>(popup->_tabObj.at(2).Get());
}

bool ProfilePopupTest::Tap(const quill::engine::Component& on) {
    auto* button = on.gameObject()->GetComponent<quill::ui::Button>();
    return button != nullptr && quill::ui::Tap(*button);
}

void ProfilePopupTest::Shoot(const char* name) {
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name);
}

size_t ProfilePopupTest::Sent(const std::string& sub, const char* method) const {
    size_t count = 0;
    for (const auto& request : server.Requests(Path(sub)))
        if (request.method == method) ++count;
    return count;
}

}  // namespace Quillamor::Profile::Testing
