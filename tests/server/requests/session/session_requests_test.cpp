#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save/login_status_setting.h"
#include "platform/data/json.h"
#include "server/requests/session/api_apple_login.h"
#include "server/requests/session/api_facebook_login.h"
#include "server/requests/session/api_post_apple_register.h"
#include "server/requests/session/api_post_facebook_register.h"
#include "server/requests/session/api_post_login.h"
#include "server/requests/session/api_post_register.h"
#include "server/requests/session/api_put_update_player_bind_apple_acc.h"
#include "server/requests/session/api_put_update_player_bind_fb_acc.h"
#include "server/requests/session/api_put_update_player_info.h"
#include "tests/server/requests/requests_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using LoginMode = LoginStatusSetting::LoginMode;

class SessionRequestsTest : public RequestsTest {
protected:
    // A device of its own for each test, so that its registration is new to the server.
    void UseNewDevice() {
        doubles->deviceId =
            std::string("device-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-0042";
    }

    LoginMode SavedMode() { return LoginStatusSetting::instance()->Mode; }
    LoginMode SessionMode() { return playerMgr->_playerInfoHandler->curLoginMode(); }
};

struct WireCase {
    const char* what;
    std::function<Called()> send;
    const char* method;
    const char* subPath;
    std::string query;
    std::string body;
    bool authorized;
};

// Every session request as the server receives it: verb, path, query, whether the session's
// Authorization goes along, and the body (forms in field order, JSON members in order).
TEST_F(SessionRequestsTest, EachRequestReachesTheServerAsTheGameSpeaksIt) {
    UseNewDevice();
    doubles->facebookToken = "fb-token-gus";
    doubles->appleToken = "apple-identity-token-second";
    doubles->appleName = "Second Tester";
    auto& m = apiMgr->_apiMethods;
    const std::string id = doubles->deviceId;
    const std::string idForm = "username=" + id + "&password=" + id;
    TemplateOf<APIPutUpdatePlayerBindFBAcc>(m._apiPutUpdatePlayerBindFBAcc)->_nickname = "Gus";
    TemplateOf<APIPutUpdatePlayerBindFBAcc>(m._apiPutUpdatePlayerBindFBAcc)->_idToken = "fb-token-gus";
    TemplateOf<APIPutUpdatePlayerBindAppleAcc>(m._apiAppleBind)->_idToken = "apple-identity-token-second";
    TemplateOf<APIPutUpdatePlayerInfo>(m._apiPutUpdatePlayerInfo)->_newNickname = "Renamed";
    const WireCase cases[] = {
        {"device registration", [&] { return Call<APIPostRegister>(m._apiPostRegister); }, "POST",
         "slot/auth/player/register/device/", "", idForm + "&nickname=Default%20Player&playerimage=playerImage.png",
         false},
        {"device login", [&] { return Call<APIPostLogin>(m._apiPostLogin); }, "POST", "slot/auth/player/device/", "",
         idForm, false},
        {"Facebook bind", [&] { return Call<APIPutUpdatePlayerBindFBAcc>(m._apiPutUpdatePlayerBindFBAcc); }, "PUT",
         "slot/api/player/update/", "", R"({"nickname":"Gus","fbAccessToken":"fb-token-gus"})", true},
        {"Apple bind (unset nickname)", [&] { return Call<APIPutUpdatePlayerBindAppleAcc>(m._apiAppleBind); }, "PUT",
         "slot/api/player/update/", "", R"({"nickname":"","identityToken":"apple-identity-token-second"})", true},
        {"rename", [&] { return Call<APIPutUpdatePlayerInfo>(m._apiPutUpdatePlayerInfo); }, "PUT",
         "slot/api/player/update/", "", R"({"nickname":"Renamed"})", true},
        {"Facebook registration (known already)", [&] { return Call<APIPostFacebookRegister>(m._apiFacebookRegister); },
         "POST", "slot/auth/player/register/facebook/", "fbAccessToken=fb-token-gus", "", false},
        {"Facebook login", [&] { return Call<APIFacebookLogin>(m._apiFacebookLogin); }, "POST",
         "slot/auth/player/facebook/", "fbAccessToken=fb-token-gus", "", false},
        {"Apple registration (known already)", [&] { return Call<APIPostAppleRegister>(m._apiAppleRegister); }, "POST",
         "slot/auth/player/register/ios/", "identityToken=apple-identity-token-second&nickname=Second%20Tester", "",
         false},
        {"Apple login", [&] { return Call<APIAppleLogin>(m._apiAppleLogin); }, "POST", "slot/auth/player/ios/",
         "identityToken=apple-identity-token-second", "", false},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string authorization = apiMgr->AuthorizationValue();
        c.send();
        const auto sent = LastRequest(c.subPath);
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.query, c.query);
        EXPECT_EQ(sent.body, c.body);
        EXPECT_EQ(sent.Header("Authorization"), c.authorized ? std::optional(authorization) : std::nullopt);
    }
}

// A device that registered before: its registration fails, its login opens the session with the
// login reply's tokens (which the server then accepts), and the mode Device is kept for the
// session and saved.
TEST_F(SessionRequestsTest, DeviceRegistersOnceAndLogsInWithTheReplysTokens) {
    UseNewDevice();
    auto& m = apiMgr->_apiMethods;
    EXPECT_EQ(Call<APIPostRegister>(m._apiPostRegister).success, 1) << log.Text();
    const Called again = Call<APIPostRegister>(m._apiPostRegister);
    EXPECT_EQ(again.fail, 1);
    EXPECT_EQ(again.failCode, "1002");
    EXPECT_EQ(apiMgr->_accessToken, "");

    ASSERT_EQ(Call<APIPostLogin>(m._apiPostLogin).success, 1) << log.Text();
    const auto* reply = TemplateOf<APIPostLogin>(m._apiPostLogin);
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(apiMgr->_accessToken.empty());
    EXPECT_FALSE(apiMgr->_refreshToken.empty());
    EXPECT_EQ(apiMgr->_accessTokenType, "Bearer");
    EXPECT_EQ(apiMgr->AuthorizationValue(), "Bearer " + apiMgr->_accessToken);
    EXPECT_EQ(SessionMode(), LoginMode::Device);
    EXPECT_EQ(SavedMode(), LoginMode::Device);

    TemplateOf<APIPutUpdatePlayerInfo>(m._apiPutUpdatePlayerInfo)->_newNickname = "Device Player";
    EXPECT_EQ(Call<APIPutUpdatePlayerInfo>(m._apiPutUpdatePlayerInfo).success, 1) << log.Text();
}

// Each login sets its own mode; a failed login leaves the tokens and both modes as they were.
TEST_F(SessionRequestsTest, LoginsSetTheirModeAndAFailedOneChangesNothing) {
    auto& m = apiMgr->_apiMethods;
    struct LoginCase {
        const char* what;
        std::function<Called()> send;
        LoginMode mode;
    };
    const LoginCase cases[] = {
        {"device", [&] { return Call<APIPostLogin>(m._apiPostLogin); }, LoginMode::Device},
        {"Facebook", [&] { return Call<APIFacebookLogin>(m._apiFacebookLogin); }, LoginMode::Facebook},
        {"Apple",
         [&] {
             Call<APIPostAppleRegister>(m._apiAppleRegister);  // new to the server the first time only
             return Call<APIAppleLogin>(m._apiAppleLogin);
         },
         LoginMode::AppleID},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = apiMgr->_accessToken;
        ASSERT_EQ(c.send().success, 1) << log.Text();
        EXPECT_NE(apiMgr->_accessToken, before);
        EXPECT_EQ(SessionMode(), c.mode);
        EXPECT_EQ(SavedMode(), c.mode);
    }
    const std::string token = apiMgr->_accessToken;
    doubles->facebookToken = "fb-token-unknown";
    const Called refused = Call<APIFacebookLogin>(m._apiFacebookLogin);
    EXPECT_EQ(refused.fail, 1);
    EXPECT_EQ(apiMgr->_accessToken, token);
    EXPECT_EQ(SessionMode(), LoginMode::AppleID);
    EXPECT_EQ(SavedMode(), LoginMode::AppleID);
}

// An identity tied to another account is refused with "2101", which the failure callback reads
// from the failed call; an identity of nobody's binds.
TEST_F(SessionRequestsTest, BindingAnIdentityOfAnotherAccountIsRefusedWith2101) {
    LogIn();
    auto& m = apiMgr->_apiMethods;
    auto* facebookBind = TemplateOf<APIPutUpdatePlayerBindFBAcc>(m._apiPutUpdatePlayerBindFBAcc);
    facebookBind->_nickname = "Fiona Seed";
    facebookBind->_idToken = "fb-token-fiona";  // the seed's second player has it
    const Called refused = Call<APIPutUpdatePlayerBindFBAcc>(m._apiPutUpdatePlayerBindFBAcc);
    EXPECT_EQ(refused.fail, 1);
    EXPECT_EQ(refused.failCode, APIPutUpdatePlayerBindFBAcc::kIdentityLinkedElsewhere);

    facebookBind->_idToken = "fb-token-hana";
    EXPECT_EQ(Call<APIPutUpdatePlayerBindFBAcc>(m._apiPutUpdatePlayerBindFBAcc).success, 1) << log.Text();
}

// Player-chosen names travel intact: as a JSON string in the rename body, and percent-encoded in
// the Apple registration's query.
TEST_F(SessionRequestsTest, NamesWithQuotesAmpersandsBlanksAndAccentsArriveIntact) {
    LogIn();
    auto& m = apiMgr->_apiMethods;
    const std::string name = "Zo\xC3\xAB \"Q\" & J\xC3\xB8rgen";
    TemplateOf<APIPutUpdatePlayerInfo>(m._apiPutUpdatePlayerInfo)->_newNickname = name;
    EXPECT_EQ(Call<APIPutUpdatePlayerInfo>(m._apiPutUpdatePlayerInfo).success, 1) << log.Text();
    auto body = quill::data::ParseJson(LastRequest("slot/api/player/update/").body);
    ASSERT_TRUE(body.ok() && body->is_object());
    EXPECT_EQ((*body)["nickname"], name);

    doubles->appleName = name;
    Call<APIPostAppleRegister>(m._apiAppleRegister);
    EXPECT_EQ(LastRequest("slot/auth/player/register/ios/").query,
              "identityToken=apple-identity-token-standin&nickname=Zo%C3%AB%20%22Q%22%20%26%20J%C3%B8rgen");
}

// A whole register, login and bind exchange logs its addresses and replies, but none of the
// credentials: not the device identifier, the Facebook or Apple tokens, nor the session tokens.
TEST_F(SessionRequestsTest, NoLogLineCarriesACredential) {
    UseNewDevice();
    auto& m = apiMgr->_apiMethods;
    Call<APIPostRegister>(m._apiPostRegister);
    ASSERT_EQ(Call<APIPostLogin>(m._apiPostLogin).success, 1) << log.Text();
    Call<APIPostFacebookRegister>(m._apiFacebookRegister);
    ASSERT_EQ(Call<APIFacebookLogin>(m._apiFacebookLogin).success, 1) << log.Text();
    Call<APIPostAppleRegister>(m._apiAppleRegister);
    ASSERT_EQ(Call<APIAppleLogin>(m._apiAppleLogin).success, 1) << log.Text();
    auto* appleBind = TemplateOf<APIPutUpdatePlayerBindAppleAcc>(m._apiAppleBind);
    appleBind->_idToken = "apple-identity-token-never-seen";
    Call<APIPutUpdatePlayerBindAppleAcc>(m._apiAppleBind);

    const std::string text = log.Text();
    EXPECT_TRUE(log.Contains("Quillamor.API.APIFacebookLogin www.url :")) << text;
    EXPECT_TRUE(log.Contains("slot/auth/player/facebook/?fbAccessToken=<redacted>")) << text;
    EXPECT_TRUE(log.Contains("apiPath : ")) << text;
    EXPECT_TRUE(log.Contains("API Response Success : ")) << text;
    for (const std::string& secret : {doubles->deviceId, doubles->facebookToken, doubles->appleToken,
                                      appleBind->_idToken, apiMgr->_accessToken, apiMgr->_refreshToken}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " is in the log:\n" << text;
    }
}

}  // namespace
}  // namespace Quillamor::API::Testing
