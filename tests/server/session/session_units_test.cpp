#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save/login_status_setting.h"
#include "server/requests/session/api_put_update_player_bind_apple_acc.h"
#include "server/requests/session/api_put_update_player_bind_fb_acc.h"
#include "server/session/task_uc_api_bind_units.h"
#include "server/session/task_uc_api_login_units.h"
#include "tests/core/step_unit.h"
#include "tests/server/requests/tasks/request_units_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Quillamor::Task::Task;
using Quillamor::Task::TaskState;
namespace T = Quillamor::Task;

class SessionUnitsTest : public RequestUnitsTest {
protected:
    // A device of its own for each test, so that its registration is new to the server.
    void UseNewDevice() {
        doubles->deviceId = std::string("device-units-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    size_t Sent(std::string_view subPath) { return server.Requests(Path(subPath)).size(); }

    // Runs a bind unit of the Facebook identity with a clean-up that counts its runs.
    quill::engine::Ref<Task> BindFacebook(int& cleanUps) {
        auto* bind = T::TaskUC_APIPutUpdatePlayerBindFBAcc::CreateSequentialTask("Bind FB");
        bind->_onFailCleanUpCB = [&cleanUps] { ++cleanUps; };
        quill::engine::Ref<Task> unit = bind;
        Run({bind}, "On Click FB bind Btn");
        return unit;
    }

    void FakeBindReply(std::string body) {
        server.InjectFault(
            {.kind = quill::test::FaultKind::Body, .path = Path("slot/api/player/update/"), .body = std::move(body)});
    }
};

struct LoginCase {
    const char* what;
    std::function<Task*()> make;
    const char* registerPath;
    const char* loginPath;
};

// A player of each identity signs in twice: the second registration is refused (the account
// exists) and the login follows at once; each time the unit ends when the login has succeeded.
TEST_F(SessionUnitsTest, ReturningPlayersRegisterInVainThenLogIn) {
    UseNewDevice();
    const LoginCase cases[] = {
        {"device", [] { return T::TaskUC_APIPostLogin::CreateSequentialTask("Post Login"); }, "slot/auth/player/register/device/",
         "slot/auth/player/device/"},
        {"Facebook", [] { return T::TaskUC_APIFacebookLogin::CreateSequentialTask("FB Login"); }, "slot/auth/player/register/facebook/",
         "slot/auth/player/facebook/"},
        {"Apple", [] { return T::TaskUC_APIAppleLogin::CreateSequentialTask("Apple Login"); }, "slot/auth/player/register/ios/",
         "slot/auth/player/ios/"},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        for (int signIn = 0; signIn < 2; ++signIn) {
            apiMgr->_accessToken.clear();
            quill::engine::Ref<Task> unit = c.make();
            Run({unit.Get()});
            ASSERT_TRUE(Finish(unit)) << log.Text();
            EXPECT_EQ(unit->_taskState, TaskState::OnEnd);
            EXPECT_FALSE(apiMgr->_accessToken.empty());
        }
        const auto registered = server.Requests(Path(c.registerPath));
        ASSERT_EQ(registered.size(), 2u);
        EXPECT_NE(registered[1].replyBody.find(R"("success":"false")"), std::string::npos) << registered[1].replyBody;
        EXPECT_EQ(Sent(c.loginPath), 2u);
    }
}

// A new device player registers, and the login still follows in retry mode: a network that fails
// then brings up "Network Lost" rather than a stalled flow, and Retry finishes the login.
TEST_F(SessionUnitsTest, NewPlayerRegistersThenLogsInWithRetries) {
    UseNewDevice();
    server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = Path("slot/auth/player/device/"), .times = 30});
    quill::engine::Ref<Task> unit = T::TaskUC_APIPostLogin::CreateSequentialTask("Post Login");
    Run({unit.Get()});
    auto* alert = AlertAfterRetries();
    ASSERT_NE(alert, nullptr) << log.Text();
    const auto registered = server.Requests(Path("slot/auth/player/register/device/"));
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_NE(registered[0].replyBody.find(R"("success":"true")"), std::string::npos) << registered[0].replyBody;
    EXPECT_GE(Sent("slot/auth/player/device/"), 10u);
    EXPECT_FALSE(unit->_isDone);

    server.ClearFaults();
    ASSERT_TRUE(TapButton(*alert, "Retry"));
    ASSERT_TRUE(Finish(unit)) << log.Text();
    EXPECT_EQ(unit->_taskState, TaskState::OnEnd);
    EXPECT_FALSE(apiMgr->_accessToken.empty());
}

// An identity tied to another account ("2101") offers that account: "Connect" closes the popups
// and starts that identity's login flow, "Cancel" leaves the player as they were and runs the
// caller's clean-up once (the bind button would otherwise stay locked). The unit ends either way.
TEST_F(SessionUnitsTest, BindRefusedWith2101OffersTheOtherAccount) {
    doubles->facebookToken = "fb-token-fiona";  // the seed's second player has it
    for (const char* choice : {"Cancel", "Connect"}) {
        SCOPED_TRACE(choice);
        loginChains->journal->clear();
        log.Clear();
        int cleanUps = 0;
        quill::engine::Ref<Task> unit = BindFacebook(cleanUps);
        auto* alert = AlertAfterRetries();
        ASSERT_NE(alert, nullptr) << log.Text();
        EXPECT_EQ(alert->txt_title->text, "Facebook Connection");
        EXPECT_EQ(alert->txt_msg->text, "Your Facebook has been linked to another account before. ");
        EXPECT_EQ(Captions(*alert), (std::vector<std::string>{"Cancel", "Connect"}));
        EXPECT_TRUE(unit.Get() == nullptr || unit->_isDone) << "the queue goes on under the alert";
        EXPECT_NE(log.Text().find("Player FB Already Registered"), std::string::npos) << log.Text();

        ASSERT_TRUE(TapButton(*alert, choice));
        StepUntil([&] { return popups->GetCurPopupCount() == 0; });
        const bool connect = std::string(choice) == "Connect";
        EXPECT_EQ(*loginChains->journal, connect ? Journal{"login chain Facebook"} : Journal{});
        EXPECT_EQ(log.Text().find("Login by Facebook") != std::string::npos, connect) << log.Text();
        EXPECT_EQ(cleanUps, connect ? 0 : 1);
    }
}

// Any other refusal logs "Bind Fail", runs the caller's clean-up exactly once and ends the unit, so
// the queue goes on.
TEST_F(SessionUnitsTest, BindRefusedOtherwiseRunsTheCleanUpOnce) {
    FakeBindReply(R"({"success":"false","code":"1001","message":"Invalid identity token"})");
    int cleanUps = 0;
    quill::engine::Ref<Task> unit = BindFacebook(cleanUps);
    auto* after = StepUnit::CreateSequentialTask("After Bind");
    Run({after});
    ASSERT_TRUE(StepUntil([&] { return !after->journal->empty(); })) << log.Text();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(cleanUps, 1);
    EXPECT_TRUE(unit.Get() == nullptr || unit->_taskState == TaskState::OnEnd);
    EXPECT_NE(log.Text().find("Bind Fail"), std::string::npos) << log.Text();
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_TRUE(loginChains->journal->empty());
}

// A bind sends the identity the sign-in step has just produced, whatever the saved login mode and
// whatever an earlier call left in the template; on success every popup closes and the identity's
// login flow starts. The token never shows in a dump of the templates.
TEST_F(SessionUnitsTest, BindSendsTheFreshIdentityAndStartsItsLogin) {
    LoginStatusSetting::instance()->changeMode(LoginStatusSetting::LoginMode::Device);
    auto* apple = TemplateOf<APIPutUpdatePlayerBindAppleAcc>(apiMgr->_apiMethods._apiAppleBind);
    apple->_nickname = "Stale";
    apple->_idToken = "apple-token-from-an-earlier-call";
    doubles->appleToken = "apple-identity-token-fresh-7c1";
    doubles->appleName = "Fresh Tester";
    FakeBindReply(R"({"success":"true"})");
    auto* bind = T::TaskUC_APIPutUpdatePlayerBindAppleAcc::CreateSequentialTask("Bind Apple");
    quill::engine::Ref<Task> unit = bind;
    Run({bind}, "On Click Apple bind Btn");
    ASSERT_TRUE(Finish(unit)) << log.Text();
    EXPECT_EQ(unit->_taskState, TaskState::OnEnd);
    const auto sent = server.Requests(Path("slot/api/player/update/"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"nickname":"Fresh Tester","identityToken":"apple-identity-token-fresh-7c1"})");
    EXPECT_EQ(*loginChains->journal, Journal{"login chain Apple"});
    EXPECT_NE(log.Text().find("Bind Success"), std::string::npos) << log.Text();

    const std::string dump = world.Dump(apiMgr->gameObject());
    EXPECT_EQ(dump.find("apple-identity-token-fresh"), std::string::npos) << dump;
    EXPECT_NE(dump.find("_idToken=<secret>"), std::string::npos) << dump;
}

// Without a token from the sign-in step nothing is sent: the bind fails cleanly.
TEST_F(SessionUnitsTest, BindWithoutATokenFailsWithoutSending) {
    TemplateOf<APIPutUpdatePlayerBindFBAcc>(apiMgr->_apiMethods._apiPutUpdatePlayerBindFBAcc)->_idToken = "fb-token-gus";
    doubles->facebookToken.clear();
    int cleanUps = 0;
    quill::engine::Ref<Task> unit = BindFacebook(cleanUps);
    ASSERT_TRUE(Finish(unit)) << log.Text();
    EXPECT_EQ(unit->_taskState, TaskState::OnEnd);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(Sent("slot/api/player/update/"), 0u);
    EXPECT_NE(log.Text().find("No signed-in Facebook token: the bind is not sent"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace Quillamor::API::Testing
