#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/server/session/session_fixture.h"

using quill::sdk::Answer;
using quill::sdk::FacebookAccessToken;
using quill::sdk::FacebookLoginResult;
using LoginMode = LoginStatusSetting::LoginMode;

namespace Quillamor::Session::Testing {
namespace {

const FacebookAccessToken kFiona{"90000001", "fb-token-fiona", {"public_profile", "email", "user_friends"}};

struct LoginCase {
    const char* name;
    std::function<void(quill::sdk::LocalFacebookSdk&)> script;
    bool succeeds;
    LoginMode savedMode;  // the saved mode was Device before the sign-in
    int dialogs;
    std::vector<std::string> lines;  // log lines in this order
};

FacebookLoginResult EmptyResult() { return {}; }

const LoginCase kLoginCases[] = {
    {"AlreadyLoggedIn", [](auto& fb) { fb.SetLoggedIn(kFiona); }, true, LoginMode::Device, 0,
     {"Facebook : IsLoggedIn", "Facebook : GetFBUserInfo", "GetFBUserInfoCB: "}},
    {"Cancelled", [](auto& fb) { fb.ScriptLogin(Answer<FacebookAccessToken>::Cancel()); }, false, LoginMode::Unknown, 1,
     {"Facebook : Is Not LoggedIn", "Facebook : LogInWithReadPermissionsCB", "Facebook : 登入取消"}},
    {"Error", [](auto& fb) { fb.ScriptLogin(Answer<FacebookAccessToken>::Fail("Network unreachable")); }, false, LoginMode::Unknown, 1,
     {"Facebook : LogInWithReadPermissionsCB", "Facebook : Error Network unreachable"}},
    {"Empty", [](auto& fb) { fb.ScriptLoginResult(EmptyResult()); }, false, LoginMode::Unknown, 1,
     {"Facebook : LogInWithReadPermissionsCB", "Facebook : Empty Response"}},
    {"NoResult", [](auto& fb) { fb.ScriptLoginResult(std::nullopt); }, false, LoginMode::Device, 1,
     {"Facebook : LogInWithReadPermissionsCB", "Facebook : LogInWithReadPermissionsCB - RESULT NULL"}},
    {"TokenlessSuccess", [](auto& fb) { fb.ScriptLoginResult(FacebookLoginResult{.rawResult = R"({"granted_permissions":[]})"}); }, false,
     LoginMode::Unknown, 1, {"Facebook : LogInWithReadPermissionsCB", "Facebook : Error no access token in the result"}},
    {"Success", [](auto&) {}, true, LoginMode::Facebook, 1,
     {"Facebook : Is Not LoggedIn", "Facebook : LogInWithReadPermissionsCB", "Facebook : Success Response: ", "GetFBUserInfoCB: "}},
};

class FacebookLogin : public SessionTest, public ::testing::WithParamInterface<LoginCase> {};

// Each result ends the sign-in through exactly one callback, with the saved mode the result
// calls for, and the lines the player's session is traced by.
TEST_P(FacebookLogin, EndsThroughOneCallbackWithTheSavedModeItsResultCallsFor) {
    const LoginCase& c = GetParam();
    Step();  // the manager's first frame starts the SDK
    Step();
    LoginStatusSetting::instance()->changeMode(LoginMode::Device);
    c.script(facebookSdk());
    Ends ends;
    Login(ends);
    SettleLogin(ends);

    EXPECT_EQ(ends.succeeded, c.succeeds ? 1 : 0);
    EXPECT_EQ(ends.terminated, c.succeeds ? 0 : 1);
    EXPECT_EQ(SavedMode(), c.savedMode);
    EXPECT_EQ(facebookSdk().Count("LogInWithReadPermissions"), size_t(c.dialogs));
    EXPECT_EQ(facebook->_fbLoginData.has_value(), c.succeeds);
    const std::string text = log.Text();
    size_t at = 0;
    for (const std::string& line : c.lines) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << text;
    }
    EXPECT_EQ(text.find("fb-token-fiona"), std::string::npos);
    EXPECT_EQ(text.find("fiona@example.test"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Results, FacebookLogin, ::testing::ValuesIn(kLoginCases), [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, ASuccessfulSignInStoresTheUserFromTheGraphAndSavesItsId) {
    Step(2);
    Ends ends;
    Login(ends);
    SettleLogin(ends);
    ASSERT_EQ(ends.succeeded, 1) << log.Text();
    ASSERT_TRUE(facebook->_fbLoginData.has_value());
    const auto& user = *facebook->_fbLoginData;
    EXPECT_EQ(user.id, "90000001");
    EXPECT_EQ(user.name, "Fiona Seed");
    EXPECT_EQ(user.email, "fiona@example.test");
    EXPECT_EQ(user.accessToken, "fb-token-fiona");
    EXPECT_EQ(user.profilePicUrl, "https://graph.facebook.com/90000001/picture?type=large");
    EXPECT_EQ(LoginStatusSetting::instance()->facebookID, "90000001");
    EXPECT_EQ(facebookSdk().LastParameters("LogInWithReadPermissions")["permissions"],
              (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    // The user request went to the stand-in server's Graph with the token in a header.
    auto requests = server.Requests("/graph/me");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().query, "fields=name,email,friends");
    EXPECT_EQ(requests.back().Header("Authorization"), "Bearer fb-token-fiona");
}

TEST_F(SessionTest, ASignInAskedForBeforeTheSdkIsInitialisedWaitsForIt) {
    Ends ends;
    Login(ends);  // before the manager's first frame: the SDK is not initialised
    EXPECT_EQ(facebookSdk().Count("LogInWithReadPermissions"), 0u);
    SettleLogin(ends);
    EXPECT_EQ(ends.succeeded, 1);
    EXPECT_EQ(ends.terminated, 0);
    EXPECT_EQ(facebookSdk().Count("Init"), 1u);
    EXPECT_EQ(facebookSdk().Count("LogInWithReadPermissions"), 1u);
}

TEST_F(SessionTest, ASignInWaitingForAFailedInitialisationEndsThroughTerminate) {
    facebookSdk().ScriptInit(Answer<quill::sdk::NoData>::Fail("no network"));
    Ends ends;
    Login(ends);
    SettleLogin(ends);
    EXPECT_EQ(ends.terminated, 1);
    EXPECT_EQ(ends.succeeded, 0);
    EXPECT_TRUE(log.Contains("Facebook : Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(facebookSdk().Count("LogInWithReadPermissions"), 0u);
}

TEST_F(SessionTest, ASignInWaitsForTheInitialisationNoLongerThanItsLimit) {
    // The manager never has its first frame, so nothing initialises the SDK.
    facebook->gameObject()->SetActive(false);
    auto* alone = world.CreateObject("FBLoginHandler")->AddComponent<Quillamor::Mgrs::FacebookMgr_LoginHandler>();
    alone->initialisationWaitLimit = 0.5f;
    Ends ends;
    alone->Login(CountInto(ends.terminated), CountInto(ends.succeeded));
    Step(20);
    EXPECT_EQ(ends.total(), 0);
    Step(20);
    EXPECT_EQ(ends.terminated, 1);
    EXPECT_EQ(ends.succeeded, 0);
    EXPECT_TRUE(log.Contains("The Facebook SDK did not finish initialising"));
}

// A dialog that stays open for half a second.
class LongDialogTest : public SessionTest {
protected:
    void SetUp() override { BuildScene({.facebook = {.dialogFrames = 30}}); }
};

TEST_F(LongDialogTest, GameTimeStandsStillWhileTheLoginDialogCoversTheGame) {
    Step(2);
    auto* timer = world.CreateObject("Timer")->AddComponent<Quillamor::Session::Testing::TimerProbe>();
    Ends ends;
    Login(ends);
    Step(2);  // the dialog is up
    ASSERT_TRUE(facebookSdk().dialogOpen());
    EXPECT_EQ(world.timeScale(), 0.0f);
    timer->Invoke([timer] { timer->fired = true; }, 0.05f);
    Step(20);  // a third of a second of real time, none of game time
    EXPECT_TRUE(facebookSdk().dialogOpen());
    EXPECT_FALSE(timer->fired);
    SettleLogin(ends);
    EXPECT_EQ(ends.succeeded, 1);
    EXPECT_EQ(world.timeScale(), 1.0f);
    EXPECT_TRUE(timer->fired);
}

}  // namespace
}  // namespace Quillamor::Session::Testing
