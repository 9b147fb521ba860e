#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/save/login_status_setting.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;

constexpr std::string_view kCasinos = "slot/api/casino/all/";

struct ReplyCase {
    const char* what;
    bool withoutSuccessTest;
    std::optional<FaultKind> fault;
    bool succeeds;
    const char* logged;
};

// One attempt without retry per kind of reply: the outcome reaches the right callbacks, the log
// names the test that decided, and the clone is gone after the frame.
TEST_F(APITest, EachKindOfReplyEndsInTheRightCallbacks) {
    LogIn();
    const ReplyCase cases[] = {
        {"plain reply", false, std::nullopt, true, "Quillamor.API.APIGetProbe API Response Success : {"},
        {"HTTP 500 with \"true\"", false, FaultKind::Status500, true, "Quillamor.API.APIGetProbe API Response Success : {"},
        {"\"success\":\"false\"", false, FaultKind::Fail, false, "Quillamor.API.APIGetProbe API Response Fail : {"},
        {"\"success\": true as a boolean", false, FaultKind::BoolSuccess, false, "Quillamor.API.APIGetProbe API Response Fail : {"},
        {"empty body", false, FaultKind::Empty, false, "Quillamor.API.APIGetProbe API Response Empty"},
        {"dropped connection", false, FaultKind::Drop, false, "Quillamor.API.APIGetProbe WebRequest Eror :"},
        {"no success test: boolean", true, FaultKind::BoolSuccess, true, "Quillamor.API.APIGetProbe API Response Data : {"},
        {"no success test: empty body", true, FaultKind::Empty, false, "Quillamor.API.APIGetProbe API Response Empty"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        server.ClearFaults();
        probe->_withoutSuccessTest = c.withoutSuccessTest;
        // Until cleared: a dropped kept-alive connection is tried once more on a new one.
        if (c.fault) server.InjectFault(Fault{.kind = *c.fault, .path = Path(kCasinos), .times = 0});
        auto outcome = Probe(false);
        ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
        EXPECT_EQ(outcome->success, c.succeeds ? 1 : 0);
        EXPECT_EQ(outcome->successWithData, c.succeeds ? 1 : 0);
        EXPECT_EQ(outcome->fail, c.succeeds ? 0 : 1);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        auto record = std::dynamic_pointer_cast<ProbeRecord>(outcome->data);
        EXPECT_EQ(record != nullptr && record->casinoIds == std::vector<std::string>({"1", "2"}), c.succeeds);
        Step();
        EXPECT_EQ(LiveClones(), 0u);
    }
}

// Without retry the caller's failure callback runs once and can read the failed reply's code and
// message from the clone, which goes after the frame.
TEST_F(APITest, FailureWithoutRetryIsReportedOnceWithTheServersCode) {
    LogIn();
    server.InjectFault(Fault{.kind = FaultKind::Fail, .path = Path(kCasinos), .times = 0, .code = "2101", .message = "linked"});
    auto outcome = Record(false);
    quill::engine::Ref<APIGetProbe> clone;
    std::string codeSeen;
    outcome->request->_failCB += [&] { codeSeen = clone->_errorResponse->code + " " + clone->_errorResponse->message; };
    clone = APIGetProbe::PrepareAPI(probe, outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->fail > 0; }));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(outcome->fail, 1);
    EXPECT_EQ(codeSeen, "2101 linked");
    EXPECT_FALSE(clone);
    EXPECT_EQ(server.Requests(Path(kCasinos)).size(), 1u);
}

struct RetryCase {
    const char* what;
    bool serverReachable;
    const char* attemptLine;  // logged once per attempt
    const char* errorMessage;
};

// In retry mode a failing call is sent ten times in a row, each failure counted in the log, the
// caller's failure callback running for the first nine; the tenth logs the last error message and
// opens "Network Lost". Cancel ends the call as cancelled, never as a success, and signs out.
TEST_F(APITest, RetryModeSendsTenTimesThenCancelOnTheAlertEndsTheCall) {
    LogIn();
    const RetryCase cases[] = {
        {"the server says false", true, "APIGetProbe API Response Fail : ", "Error Message : try later"},
        {"no connection", false, "APIGetProbe WebRequest Eror :", "Error Message : "},
    };
    const std::string restHost = Common::API_HOST_URL;
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        server.ClearRequests();
        LoginStatusSetting::instance()->changeMode(LoginStatusSetting::LoginMode::Device);
        const SignOutJournal before = *signOut->journal;
        views->GoToCorrespondingUI(Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::None, nullptr);
        const long mainViewEntries = MainViewEntries();
        server.InjectFault(Fault{.kind = FaultKind::Fail, .path = Path(kCasinos), .times = 0, .code = "500", .message = "try later"});
        Common::API_HOST_URL = c.serverReachable ? restHost : "https://127.0.0.1:1/tomcat";
        auto outcome = Probe(true);
        // Each re-send leaves in the frame of the failure it follows.
        int failures = 0;
        bool resentAtOnce = true;
        ASSERT_TRUE(StepUntil([&] {
            if (outcome->fail != failures) resentAtOnce = resentAtOnce && GameHttp::Of(world).client().Pending() == 1;
            failures = outcome->fail;
            return log.Contains("Error Message : ");
        })) << log.Text();
        EXPECT_TRUE(resentAtOnce);
        EXPECT_EQ(log.Count(c.attemptLine), 10u);
        EXPECT_EQ(log.Count("Quillamor.API.APIGetProbe Retry "), 10u);
        EXPECT_TRUE(log.Contains("ServerAPI : Quillamor.API.APIGetProbe Retry 10"));
        EXPECT_TRUE(log.Contains(c.errorMessage));
        EXPECT_EQ(server.Requests(Path(kCasinos)).size(), c.serverReachable ? 10u : 0u);
        EXPECT_EQ(outcome->fail, 9);

        Quillamor::UIs::UIPopupError* alert = ShownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->txt_title->text, "Network Lost");
        EXPECT_EQ(alert->txt_msg->text, "Please check your network or try again later");
        EXPECT_EQ(Captions(*alert), (std::vector<std::string>{"Cancel", "Retry"}));
        EXPECT_FALSE(uiMgr->_uiLayer3->GetComponent<quill::ui::GraphicRaycaster>()->enabled());
        ASSERT_TRUE(TapButton(*alert, "Cancel"));
        StepUntil([&] { return MainViewEntries() > mainViewEntries; }, 30);
        EXPECT_EQ(outcome->cancel, 1);
        EXPECT_EQ(outcome->success + outcome->successWithData, 0);
        EXPECT_EQ(outcome->fail, 9);
        EXPECT_EQ(LiveClones(), 0u);
        EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginStatusSetting::LoginMode::Unknown);
        EXPECT_EQ(signOut->journal->facebookLogOuts, before.facebookLogOuts + 1);
        EXPECT_EQ(MainViewEntries(), mainViewEntries + 1) << "the queued unit opens the main view";
        EXPECT_EQ(views->currentViewType(), Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UIMain);
        EXPECT_EQ(views->currentView(), mainView);
        server.ClearFaults();
        Common::API_HOST_URL = restHost;
    }
}

// Cancel tells the caller before it signs out: a call the caller sends on giving up still carries
// the session's tokens and succeeds; the tokens are gone once the sign-out has run.
TEST_F(APITest, CancelOnTheAlertTellsTheCallerWhileTheSessionStillHoldsItsTokens) {
    LogIn();
    server.InjectFault(Fault{.kind = FaultKind::Fail, .path = Path(kCasinos), .times = 10, .message = "busy"});
    auto outcome = Record(true);
    std::shared_ptr<Outcome> followUp;
    bool tokensHeldOnCancel = false;
    outcome->request->_cancelCB += [&] {
        tokensHeldOnCancel = !apiMgr->_accessToken.empty();
        followUp = Probe(false);
    };
    APIGetProbe::PrepareAPI(APIGetProbe::Template(apiMgr->_apiMethods._apiGetAllCasinoNRoom), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Error Message : busy"); })) << log.Text();
    Quillamor::UIs::UIPopupError* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(TapButton(*alert, "Cancel"));
    ASSERT_TRUE(StepUntil([&] { return followUp && followUp->success + followUp->fail > 0; })) << log.Text();
    EXPECT_EQ(outcome->cancel, 1);
    EXPECT_TRUE(tokensHeldOnCancel);
    EXPECT_EQ(followUp->success, 1) << log.Text();
    EXPECT_TRUE(apiMgr->_accessToken.empty() && apiMgr->_refreshToken.empty());
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginStatusSetting::LoginMode::Unknown);
}

// Retry on the alert starts a fresh cycle of ten attempts; once the server is back the call
// succeeds with its data.
TEST_F(APITest, RetryOnTheAlertCountsAgainFromZeroAndCanSucceed) {
    LogIn();
    const std::string restHost = Common::API_HOST_URL;
    Common::API_HOST_URL = "https://127.0.0.1:1/tomcat";
    auto outcome = Probe(true);
    for (int alerts = 1; alerts <= 2; ++alerts) {
        ASSERT_TRUE(StepUntil([&] { return log.Count("Error Message : ") == size_t(alerts); })) << log.Text();
        Quillamor::UIs::UIPopupError* alert = ShownAlert();
        ASSERT_NE(alert, nullptr);
        if (alerts == 2) Common::API_HOST_URL = restHost;
        ASSERT_TRUE(TapButton(*alert, "Retry"));
    }
    ASSERT_TRUE(StepUntil([&] { return outcome->success > 0; })) << log.Text();
    EXPECT_EQ(log.Count("Quillamor.API.APIGetProbe www.url :"), 21u);
    EXPECT_EQ(log.Count("Quillamor.API.APIGetProbe Retry 10"), 2u);
    EXPECT_FALSE(log.Contains("Retry 11"));
    auto record = std::dynamic_pointer_cast<ProbeRecord>(outcome->data);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->casinoIds, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(outcome->fail, 18);
    EXPECT_EQ(outcome->cancel, 0);
    Step();
    EXPECT_EQ(LiveClones(), 0u);
}

// Calls that fail together each open their own alert; the queue shows them one after the other,
// and each alert's buttons act on its own call only.
TEST_F(APITest, EachFailingCallHasItsOwnAlert) {
    LogIn();
    server.InjectFault(Fault{.kind = FaultKind::Fail, .path = Path(kCasinos), .times = 0, .message = "busy"});
    // The second call starts once the first has given up, so the alerts come in a known order.
    auto first = Probe(true);
    ASSERT_TRUE(StepUntil([&] { return log.Count("Error Message : busy") == 1; })) << log.Text();
    auto second = Probe(true);
    ASSERT_TRUE(StepUntil([&] { return log.Count("Error Message : busy") == 2; })) << log.Text();
    server.ClearFaults();
    Quillamor::UIs::UIPopupError* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(popups->GetCurPopupCount(), 1);
    ASSERT_TRUE(TapButton(*alert, "Retry"));
    ASSERT_TRUE(StepUntil([&] { return first->success > 0; }));
    Quillamor::UIs::UIPopupError* next = ShownAlert();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(TapButton(*next, "Cancel"));
    Step();
    EXPECT_EQ(first->success, 1);
    EXPECT_EQ(first->cancel, 0);
    EXPECT_EQ(second->success, 0);
    EXPECT_EQ(second->cancel, 1);
    EXPECT_EQ(LiveClones(), 0u);
}

// A record used for a second call does not tie the calls together: each retries only itself.
TEST_F(APITest, ARecordUsedTwiceGivesTwoSeparateCalls) {
    LogIn();
    server.InjectFault(Fault{.kind = FaultKind::Fail, .path = Path(kCasinos), .times = 0, .message = "busy"});
    auto shared = Record(true);
    APIGetProbe::PrepareAPI(probe, shared->request);
    APIGetProbe::PrepareAPI(probe, shared->request);
    ASSERT_TRUE(StepUntil([&] { return log.Count("Error Message : busy") == 2; })) << log.Text();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(server.Requests(Path(kCasinos)).size(), 20u);
    EXPECT_EQ(shared->fail, 18);
}

// A scene without a popup handler cannot ask the player: the call ends as cancelled instead of
// waiting for ever.
TEST_F(APITest, WithoutAPopupHandlerTheTenthFailureEndsTheCallAsCancelled) {
    LogIn();
    uiMgr->_uiPopupHandler = {};
    server.InjectFault(Fault{.kind = FaultKind::Empty, .path = Path(kCasinos), .times = 0});
    auto outcome = Probe(true);
    ASSERT_TRUE(StepUntil([&] { return outcome->cancel > 0; })) << log.Text();
    EXPECT_TRUE(log.Contains("Network Lost: no popup handler in this scene to ask the player"));
    EXPECT_EQ(outcome->success, 0);
    EXPECT_EQ(signOut->journal->facebookLogOuts, 0) << "the player chose nothing";
    Step();
    EXPECT_EQ(LiveClones(), 0u);
}

// With the bypass switch on, a failed call runs the success callbacks, without data.
TEST_F(APITest, BypassTurnsAFailedCallIntoASuccess) {
    LogIn();
    apiMgr->_byPass = true;
    server.InjectFault(Fault{.kind = FaultKind::Empty, .path = Path(kCasinos)});
    auto outcome = Probe(false);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
    EXPECT_EQ(outcome->success, 1);
    EXPECT_EQ(outcome->successWithData, 1);
    EXPECT_EQ(outcome->data, nullptr);
    EXPECT_EQ(outcome->fail, 0);
}

// A parameter set on the template goes with every later call that does not set it.
TEST_F(APITest, TemplateParameterCarriesOverToTheNextCaller) {
    LogIn();
    probe->_probe = "a b&c";
    for (int call = 0; call < 2; ++call) {
        auto outcome = Probe(false);
        ASSERT_TRUE(StepUntil([&] { return outcome->success > 0; })) << log.Text();
    }
    auto sent = server.Requests(Path(kCasinos));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].query, "probe=a%20b%26c");
    EXPECT_EQ(sent[1].query, "probe=a%20b%26c");
    EXPECT_EQ(probe->_stored, nullptr) << "the template itself never sends";
}

// A store step that throws makes a failed attempt that is still reported.
TEST_F(APITest, AThrowingStoreStepIsAFailedAttempt) {
    LogIn();
    probe->_throwInStore = true;
    auto outcome = Probe(false);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
    EXPECT_EQ(outcome->fail, 1);
    EXPECT_EQ(outcome->success, 0);
    EXPECT_TRUE(log.Contains("Quillamor.API.APIGetProbe API Response not handled : store refused the record"));
}

// The session header goes with requests for the REST host only.
TEST_F(APITest, AuthorizationGoesToTheRestHostOnly) {
    LogIn();
    Common::API_HOST_URL_JSON = "https://localhost:" + std::to_string(server.Port()) + "/json";
    for (bool toJsonHost : {false, true}) {
        probe->_toJsonHost = toJsonHost;
        auto outcome = Probe(false);
        ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
    }
    auto rest = server.Requests(Path(kCasinos));
    auto other = server.Requests("/json/" + std::string(kCasinos));
    ASSERT_EQ(rest.size(), 1u);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(rest[0].Header("Authorization"), "Bearer " + apiMgr->_accessToken);
    EXPECT_FALSE(other[0].Header("Authorization").has_value());
    EXPECT_TRUE(log.Contains("Quillamor.API.APIGetProbe Authorization withheld"));
}

// A class that keeps the base routine sends nothing and only says so.
TEST_F(APITest, TheBaseRequestRoutineSendsNothing) {
    auto* unsent = AddTemplate<APIGetUnsent>();
    APIGetUnsent::PrepareAPI(unsent, Record(false)->request);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(log.Contains("ServerAPI : Quillamor.API.APIGetUnsent is Called."));
    EXPECT_TRUE(server.Requests().empty());
}

// A full login and an authenticated call leave no credential in the console or the on-screen log.
TEST_F(APITest, LogsCarryNoCredential) {
    LogIn();
    auto outcome = Probe(false);
    ASSERT_TRUE(StepUntil([&] { return outcome->success > 0; }));
    ASSERT_FALSE(apiMgr->_accessToken.empty());
    std::string everything = log.Text();
    for (const std::string& line : debug->msgList) everything += line + "\n";
    EXPECT_TRUE(log.Contains("API Response Data : {\"refresh_token_type\":\"Bearer\"")) << "the reply is logged";
    for (const std::string& secret : {apiMgr->_accessToken, apiMgr->_refreshToken, login->_password}) {
        EXPECT_EQ(everything.find(secret), std::string::npos) << secret << " in\n" << everything;
    }
}

}  // namespace
}  // namespace Quillamor::API::Testing
