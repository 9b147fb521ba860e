#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/local_services.h"
#include "app/main_scene.h"
#include "core/popups/ui_popup_error.h"
#include "core/framework/provided.h"
#include "core/save/login_status_setting.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/sdk/local_device.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/tap.h"
#include "server/session/task_ui_main_builders.h"
#include "server/session/ui_main.h"
#include "server/state/game_mgr.h"
#include "tests/app/local_run_test.h"
#include "tests/support/alert_buttons.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"

namespace {

using quill::test::Fault;
using quill::test::FaultKind;
using Quillamor::Mgrs::GameMgr;
using Quillamor::UIs::UIMain;
using LoginMode = LoginStatusSetting::LoginMode;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

constexpr const char* kGameConfigPath = "/json/slot/gameConfig.js";
constexpr const char* kDeviceLoginPath = "/tomcat/slot/auth/player/device/";

// The main scene against the stand-in server (`Build`), with the services of a local run.
class LoginFlowTest : public LocalRunTest {
protected:
    quill::sdk::LocalDevice& device() { return services->device; }

    void Build(LoginMode saved = LoginMode::Unknown) {
        LoginStatusSetting::instance()->changeMode(saved);
        BuildMainScene(world, {.serverUrl = server.BaseUrl()});
    }

    static UIMain& Screen() {
        return *dynamic_cast<UIMain*>(Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->_uiContainer._mainUI.Get());
    }
    static UIViewType CurrentView() { return Quillamor::Mgrs::UIMgr::instance()->_uiViewHandler->currentViewType(); }
    static GameMgr::GameStage Stage() { return GameMgr::instance()->currentStge(); }
    static bool Layer3InputOn() {
        auto* raycaster = Quillamor::Mgrs::UIMgr::instance()->_uiLayer3->GetComponent<quill::ui::GraphicRaycaster>();
        return raycaster != nullptr && raycaster->enabled();
    }
    bool WaitForInput() {
        return StepUntil([] { return CurrentView() == UIViewType::UIMain && Screen().curMode == UIMain::UIMode::Login && Layer3InputOn(); });
    }
    bool Tap(quill::engine::Ref<Quillamor::Events::EventGameButton>& button) {
        const bool clicked = quill::ui::Tap(*button->GetComponent<quill::ui::Button>());
        if (!clicked) ADD_FAILURE() << log.Text().substr(log.Text().size() > 600 ? log.Text().size() - 600 : 0);
        return clicked;
    }
    // The percentages the loading panel showed while the stage was Loading, each change once.
    std::vector<std::string> WatchBarUntilLobby() {
        std::vector<std::string> shown;
        StepUntil([&] {
            const std::string& now = Screen().loading->text->text;
            if (Stage() == GameMgr::GameStage::Loading && (shown.empty() || shown.back() != now)) shown.push_back(now);
            return CurrentView() == UIViewType::UILobby && !Screen().LoginRunning();
        });
        return shown;
    }
    void ServeGameConfig(const std::string& document) {
        server.InjectFault(Fault{.kind = FaultKind::Body, .path = kGameConfigPath, .times = 0, .body = document});
    }
    // The alert's buttons take clicks from their first frame on.
    void SettleAlert() {
        for (int frame = 0; frame < 5; ++frame) Step();
    }
    static Quillamor::UIs::UIPopupError* OpenAlert() {
        return dynamic_cast<Quillamor::UIs::UIPopupError*>(Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->CurrentPopup());
    }
};

TEST_F(LoginFlowTest, TheDeviceLoginLoadsWithItsSharesToTheLobbyAndReportsItsTime) {
    Build();
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(Stage(), GameMgr::GameStage::Login);
    ASSERT_TRUE(Tap(Screen().btnPlayNow));
    EXPECT_EQ(Stage(), GameMgr::GameStage::Loading);
    const std::vector<std::string> shown = WatchBarUntilLobby();
    ASSERT_EQ(CurrentView(), UIViewType::UILobby);
    EXPECT_EQ(Stage(), GameMgr::GameStage::Lobby);
    // Every fixed share, in order; the promotion preload's own steps lie between 55 % and 83 %.
    const std::vector<std::string> fixed = {"6 %",  "12 %", "16 %", "20 %", "23 %", "26 %", "29 %", "33 %", "37 %", "41 %", "45 %",
                                            "49 %", "52 %", "55 %", "83 %", "88 %", "92 %", "99 %", "100 %"};
    std::vector<std::string> seen;
    for (const std::string& share : shown)
        if (std::find(fixed.begin(), fixed.end(), share) != fixed.end()) seen.push_back(share);
    EXPECT_EQ(seen, fixed);
    EXPECT_EQ(server.Requests(kDeviceLoginPath).size(), 1u);
    EXPECT_TRUE(log.Contains("GameInfo : Login Loading Time: "));
    const auto& events = services->sdk.analytics().Events();
    auto timing = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "Login Loading Time"; });
    ASSERT_NE(timing, events.end());
    EXPECT_NE(timing->Parameter("總時間"), nullptr);
    EXPECT_NE(timing->Parameter("Ram"), nullptr);
    for (const auto& [key, value] : timing->parameters)
        if (const auto* text = std::get_if<std::string>(&value)) {
            EXPECT_NE(*text, device().UniqueIdentifier()) << key;
        }
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginMode::Device);
}

struct LayoutCase {
    const char* what;
    LoginMode saved;
    bool network;
    bool facebookShown;
    float facebookY;
    bool playNowShown;
    float playNowY;
    LoginMode savedAfter;
};

class LoginLayoutTest : public LoginFlowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LoginLayoutTest, TheSavedLoginModeLaysTheButtonsOut) {
    const LayoutCase& c = GetParam();
    device().SetNetworkReachable(c.network);
    Build(c.saved);
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UIMain; }));
    UIMain& screen = Screen();
    EXPECT_EQ(screen.curMode, UIMain::UIMode::PreLogin);
    EXPECT_EQ(screen.btnFacebook->gameObject()->activeSelf(), c.facebookShown);
    if (c.facebookShown) {
        EXPECT_FLOAT_EQ(screen.btnFacebook->gameObject()->transform().localPosition.y, c.facebookY);
    }
    EXPECT_EQ(screen.btnPlayNow->gameObject()->activeSelf(), c.playNowShown);
    if (c.playNowShown) {
        EXPECT_FLOAT_EQ(screen.btnPlayNow->gameObject()->transform().localPosition.y, c.playNowY);
    }
    EXPECT_FALSE(screen.btnAppleLogin->gameObject()->activeSelf());
    EXPECT_FALSE(screen.img_fb->gameObject()->activeSelf());
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, c.savedAfter);
}

INSTANTIATE_TEST_SUITE_P(SavedModes, LoginLayoutTest,
                         ::testing::Values(LayoutCase{"unknown", LoginMode::Unknown, true, true, -237, true, -390, LoginMode::Unknown},
                                           LayoutCase{"device", LoginMode::Device, true, false, 0, true, -260, LoginMode::Device},
                                           LayoutCase{"apple", LoginMode::AppleID, true, true, -237, true, -390, LoginMode::Unknown},
                                           LayoutCase{"facebook without network", LoginMode::Facebook, false, true, -260, false, 0,
                                                      LoginMode::Facebook}));

TEST_F(LoginFlowTest, ADoubleClickRunsOneLoginQueue) {
    Build();
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(Tap(Screen().btnPlayNow));
    Step();
    Tap(Screen().btnPlayNow);
    Tap(Screen().btnFacebook);
    WatchBarUntilLobby();
    EXPECT_EQ(CurrentView(), UIViewType::UILobby);
    EXPECT_EQ(server.Requests(kDeviceLoginPath).size(), 1u);
    EXPECT_EQ(server.Requests("/tomcat/slot/auth/player/facebook/").size(), 0u);
}

class MaintenanceTest : public LoginFlowTest, public ::testing::WithParamInterface<const char*> {};

// Only "false" and the empty text let the login through; any other flag is maintenance.
TEST_P(MaintenanceTest, AClickOpensTheWarningWhoseOKQuits) {
    const std::string flag = GetParam();
    ServeGameConfig(R"({"maintenance":{"isMaintenance":")" + flag + R"(","title":"Closed","message":"Back soon"}})");
    Build();
    ASSERT_TRUE(WaitForInput());
    Tap(Screen().btnPlayNow);
    ASSERT_TRUE(StepUntil([] { return OpenAlert() != nullptr; }, 120));
    EXPECT_EQ(quill::testing::AlertCaptions(*OpenAlert()), std::vector<std::string>{"OK"});
    EXPECT_FALSE(Layer3InputOn());
    EXPECT_EQ(Stage(), GameMgr::GameStage::Login);
    EXPECT_FALSE(Screen().LoginRunning());
    EXPECT_EQ(server.Requests(kDeviceLoginPath).size(), 0u);
    EXPECT_EQ(log.Contains("is neither \"true\" nor \"false\""), flag != "true");
    SettleAlert();
    ASSERT_TRUE(quill::ui::Tap(*quill::testing::AlertButton(*OpenAlert(), "OK")));
    EXPECT_TRUE(device().QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Flags, MaintenanceTest, ::testing::Values("true", "TRUE", "yes"));

TEST_F(LoginFlowTest, AForcedUpdateAsksBeforeTheLogin) {
    ServeGameConfig(R"({"androidMinSupportVersion":"999.0.0","androidCurrentSupportVersion":"999.0.0","androidAppUpdateURL":"https://example.com/app"})");
    Build();
    ASSERT_TRUE(StepUntil([] { return OpenAlert() != nullptr; }));
    EXPECT_FALSE(quill::testing::AlertCaptions(*OpenAlert()).empty());
}

TEST_F(LoginFlowTest, TheGameConfigFailingTenTimesAsksAndARetryGivesTheInputBack) {
    server.InjectFault(Fault{.kind = FaultKind::Drop, .path = kGameConfigPath, .times = 10});
    Build();
    ASSERT_TRUE(StepUntil([] { return OpenAlert() != nullptr; }));
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 10u);
    EXPECT_FALSE(Layer3InputOn());
    EXPECT_EQ(Screen().curMode, UIMain::UIMode::PreLogin);
    EXPECT_EQ(quill::testing::AlertCaptions(*OpenAlert()), (std::vector<std::string>{"Cancel", "Retry"}));
    SettleAlert();
    ASSERT_TRUE(quill::ui::Tap(*quill::testing::AlertButton(*OpenAlert(), "Retry")));
    ASSERT_TRUE(WaitForInput());
    EXPECT_EQ(server.Requests(kGameConfigPath).size(), 11u);
}

TEST_F(LoginFlowTest, ACancelledFacebookSignInBringsTheButtonsBack) {
    services->sdk.facebook().ScriptLoginResult(quill::sdk::FacebookLoginResult{.cancelled = true, .rawResult = R"({"cancelled":true})"});
    Build();
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(Tap(Screen().btnFacebook));
    EXPECT_TRUE(Screen().LoginRunning());
    ASSERT_TRUE(StepUntil([] { return !Screen().LoginRunning(); }));
    for (int frame = 0; frame < 40; ++frame) Step();
    EXPECT_EQ(Screen().curMode, UIMain::UIMode::Login);
    EXPECT_EQ(Stage(), GameMgr::GameStage::Login);
    EXPECT_EQ(CurrentView(), UIViewType::UIMain);
    EXPECT_FLOAT_EQ(Screen().btnPlayNow->gameObject()->transform().localScale.x, 1);
    EXPECT_TRUE(Screen().btnPlayNow->gameObject()->activeSelf());
    EXPECT_EQ(server.Requests("/tomcat/slot/auth/player/facebook/").size(), 0u);
    // The buttons work again.
    ASSERT_TRUE(Tap(Screen().btnPlayNow));
    WatchBarUntilLobby();
    EXPECT_EQ(CurrentView(), UIViewType::UILobby);
}

// Giving a loading request up on "Network Lost" signs the player out; the screen takes the next try.
TEST_F(LoginFlowTest, CancelOnNetworkLostDuringTheLoadingBringsTheButtonsBack) {
    server.InjectFault(Fault{.kind = FaultKind::Drop, .path = "/tomcat/slot/api/player/profile/", .times = 30});
    Build();
    ASSERT_TRUE(WaitForInput());
    ASSERT_TRUE(Tap(Screen().btnPlayNow));
    ASSERT_TRUE(StepUntil([] { return OpenAlert() != nullptr; }, 30000)) << log.Text();
    SettleAlert();
    ASSERT_TRUE(quill::ui::Tap(*quill::testing::AlertButton(*OpenAlert(), "Cancel")));
    ASSERT_TRUE(StepUntil([] { return !Screen().LoginRunning(); }));
    EXPECT_EQ(Screen().curMode, UIMain::UIMode::Login);
    EXPECT_EQ(Stage(), GameMgr::GameStage::Login);
    EXPECT_EQ(CurrentView(), UIViewType::UIMain);
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginMode::Unknown);
}

TEST_F(LoginFlowTest, TheDeviceLoginChainLoadsBehindTheLoadingScreenWithoutTheStage) {
    Build();
    ASSERT_TRUE(WaitForInput());
    TaskUIMain_OnClickDeviceBtn{}.Init();
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UILoading; }));
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UILobby; }));
    EXPECT_EQ(Stage(), GameMgr::GameStage::Login);
    EXPECT_FALSE(Screen().LoginRunning());
    EXPECT_EQ(server.Requests(kDeviceLoginPath).size(), 1u);
    EXPECT_TRUE(log.Contains("Go To Lobby++++++++++++++++++++++++++++++++++++++++++++"));
}

// The account-bind units start the Facebook chain through the login screen's tie.
TEST_F(LoginFlowTest, TheFacebookLoginChainSignsInThenLogsInBehindTheLoadingScreen) {
    Build();
    ASSERT_TRUE(WaitForInput());
    auto* chains = Quillamor::Frameworks::Provided<Quillamor::API::IIdentityLoginChains>();
    ASSERT_EQ(chains, &Screen());
    chains->StartFacebookLoginChain();
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UILoading; }));
    ASSERT_TRUE(StepUntil([] { return CurrentView() == UIViewType::UILobby; }));
    EXPECT_EQ(server.Requests("/tomcat/slot/auth/player/facebook/").size(), 1u);
    EXPECT_EQ(Stage(), GameMgr::GameStage::Login);
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginMode::Facebook);
}

}  // namespace

namespace {

struct PictureCase {
    const char* what;
    quill::sdk::FacebookAccessToken user;
    LoginMode savedAfter;
    const char* logged;
};

class FacebookPictureTest : public LoginFlowTest, public ::testing::WithParamInterface<PictureCase> {};

// A returning Facebook player is signed in again quietly for their picture; a Graph answer without
// one falls back to the layout of an unknown player.
TEST_P(FacebookPictureTest, TheQuietSignInAsksTheGraphForThePicture) {
    const PictureCase& c = GetParam();
    services->sdk.facebook().SetLoggedIn(c.user);
    Build(LoginMode::Facebook);
    ASSERT_TRUE(StepUntil([&] { return log.Contains(c.logged); }));
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, c.savedAfter);
    EXPECT_EQ(Screen().btnPlayNow->gameObject()->activeSelf(), c.savedAfter == LoginMode::Unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Users, FacebookPictureTest,
    ::testing::Values(PictureCase{"with a picture", {"90000001", "fb-token-fiona", {}}, LoginMode::Facebook,
                                  "Get Facebook Icon:\nhttps://images.example.test/90000001.png"},
                      PictureCase{"without one", {"90000002", "fb-token-gus", {}}, LoginMode::Unknown, "Unsupported get request."}));

}  // namespace
