#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/buttons/event_fb_bind_btn.h"
#include "core/framework/provided.h"
#include "platform/sdk/local_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "server/session/apple_login_mgr.h"
#include "server/session/facebook_mgr.h"
#include "server/session/identity_sdks.h"
#include "server/session/session_objects.h"
#include "tests/server/requests/tasks/request_units_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using quill::sdk::Answer;
using quill::sdk::AppleUserInfo;
using quill::sdk::FacebookAccessToken;

constexpr const char* kBindPath = "slot/api/player/update/";

// The units' request scene, signed in as the seeded guest, with the session's managers over the
// Facebook and Apple stand-ins (the Graph is the stand-in server's) in place of the identity
// doubles; the device identity stays the seeded guest's.
class BindFlowsTest : public RequestUnitsTest {
protected:
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    int failures = 0;

    void SetUp() override {
        RequestUnitsTest::SetUp();
        quill::sdk::LocalSdkSettings settings;
        settings.facebook.graphBaseUrl = server.BaseUrl() + "/graph";
        settings.facebook.caFile = quill::test::StandInServer::CaFile();
        sdk = std::make_unique<quill::sdk::LocalSdk>(world, settings);
        IdentitySdks::Of(world).Use(&sdk->facebook());
        IdentitySdks::Of(world).Use(&sdk->apple());
        Quillamor::Mgrs::BuildSessionMgrs(world);
        Quillamor::Frameworks::Provide<IDeviceIdentitySource>(doubles);
        for (int frame = 0; frame < 3; ++frame) Step();  // the managers' first frames start the SDK
        server.ClearRequests();
    }
    void TearDown() override {
        IdentitySdks::Of(world).Clear();
        RequestUnitsTest::TearDown();
    }

    CB CountFailures() {
        return quill::engine::Callback<>([this] { ++failures; });
    }
    // Steps until the flow's queue has run out, then a few frames more.
    void RunFlow() {
        StepUntil([&] { return !server.Requests(Path(kBindPath)).empty() || failures > 0; });
        for (int frame = 0; frame < 20; ++frame) Step();
    }
    size_t BindsSent() { return server.Requests(Path(kBindPath)).size(); }
    // A Facebook bind button on the screens' layer, through its first frame.
    Quillamor::Events::EventFBBindBtn* BindButton() {
        quill::engine::GameObject* object = world.CreateObject("BindFBBtn", uiMgr->_uiLayer2.Get());
        object->AddComponent<quill::ui::RectTransform>();
        object->AddComponent<quill::ui::Image>();
        object->AddComponent<quill::ui::Button>();
        auto* button = object->AddComponent<Quillamor::Events::EventFBBindBtn>();
        Step();
        return button;
    }
};

TEST_F(BindFlowsTest, ACancelledSignInRunsTheFailureOnceAndNeverSendsTheBind) {
    sdk->facebook().ScriptLogin(Answer<FacebookAccessToken>::Cancel());
    Quillamor::Mgrs::FacebookMgr::instance()->_fbLoginHandler->Reconnect(CountFailures());
    RunFlow();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(BindsSent(), 0u);
    EXPECT_TRUE(log.Contains("Facebook : 登入取消"));

    sdk->apple().ScriptLogin(Answer<AppleUserInfo>::Cancel());
    Quillamor::Mgrs::AppleLoginMgr::instance()->Reconnect(CountFailures());
    RunFlow();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(BindsSent(), 0u);
    EXPECT_TRUE(log.Contains("Apple Login Fial: The user canceled the authorization attempt."));
}

TEST_F(BindFlowsTest, AFacebookSignInIsBoundToTheGuestAndItsLoginStarts) {
    sdk->facebook().ScriptLogin(Answer<FacebookAccessToken>::Succeed({"", "fb-token-hana", {}}));
    Quillamor::Mgrs::FacebookMgr::instance()->_fbLoginHandler->Reconnect(CountFailures());
    RunFlow();
    const auto sent = server.Requests(Path(kBindPath));
    ASSERT_EQ(sent.size(), 1u) << log.Text();
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_NE(sent[0].body.find(R"("nickname":"Hana Seed")"), std::string::npos) << sent[0].body;
    EXPECT_NE(sent[0].body.find("fb-token-hana"), std::string::npos) << sent[0].body;
    EXPECT_NE(sent[0].replyBody.find(R"("success":"true")"), std::string::npos) << sent[0].replyBody;
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(*loginChains->journal, Journal{"login chain Facebook"});
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginStatusSetting::LoginMode::Facebook);
    EXPECT_FALSE(log.Contains("fb-token-hana"));
}

TEST_F(BindFlowsTest, AnAppleSignInIsBoundToTheGuestAndItsLoginStarts) {
    // The seed's second Apple user, whom no other test of this server signs in.
    sdk->apple().ScriptLogin(Answer<AppleUserInfo>::Succeed({"005678.second.apple.user", "Second Tester", "apple-identity-token-second"}));
    Quillamor::Mgrs::AppleLoginMgr::instance()->Reconnect(CountFailures());
    RunFlow();
    const auto sent = server.Requests(Path(kBindPath));
    ASSERT_EQ(sent.size(), 1u) << log.Text();
    EXPECT_EQ(sent[0].body, R"({"nickname":"Second Tester","identityToken":"apple-identity-token-second"})");
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(*loginChains->journal, Journal{"login chain Apple"}) << sent[0].replyBody;
    EXPECT_EQ(Quillamor::Mgrs::AppleLoginMgr::instance()->appleUserInfo.userId, "005678.second.apple.user");
}

// The profile's bind button, tapped: locked while the flow runs, released when the sign-in is
// cancelled, and nothing is bound.
TEST_F(BindFlowsTest, TheBindButtonIsReleasedWhenItsSignInIsCancelled) {
    quill::ui::Button* engineButton = BindButton()->btn.Get();
    sdk->facebook().ScriptLogin(Answer<FacebookAccessToken>::Cancel());
    ASSERT_TRUE(quill::ui::Tap(*engineButton));
    EXPECT_FALSE(engineButton->interactable);
    StepUntil([&] { return engineButton->interactable; });
    EXPECT_TRUE(engineButton->interactable);
    for (int frame = 0; frame < 20; ++frame) Step();
    EXPECT_EQ(BindsSent(), 0u);
    EXPECT_TRUE(log.Contains("UI : Clicked BindFBBtn button"));
}

// A binding from the button: the bind, then the player record and profile fetched again, then the
// button's own callback; the button stays locked, as nothing released it.
TEST_F(BindFlowsTest, TheBindButtonBindsThenRefreshesThePlayerAndTellsItsOwner) {
    Quillamor::Events::EventFBBindBtn* button = BindButton();
    int bound = 0;
    button->init(quill::engine::Callback<>([&] { ++bound; }));
    sdk->facebook().ScriptLogin(Answer<FacebookAccessToken>::Succeed({"", "fb-token-hana", {}}));
    ASSERT_TRUE(quill::ui::Tap(*button->btn.Get()));
    StepUntil([&] { return bound > 0; });
    ASSERT_EQ(bound, 1) << log.Text();
    // The paths of the requests sent, in order.
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) paths.push_back(request.path);
    const auto at = [&](const char* path) { return std::find(paths.begin(), paths.end(), Path(path)) - paths.begin(); };
    EXPECT_LT(at(kBindPath), at("slot/api/player/"));
    EXPECT_LT(at("slot/api/player/"), at("slot/api/player/profile/"));
    EXPECT_LT(at("slot/api/player/profile/"), static_cast<std::ptrdiff_t>(paths.size())) << "the profile is fetched";
    EXPECT_FALSE(button->btn->interactable);
}

}  // namespace
}  // namespace Quillamor::API::Testing
