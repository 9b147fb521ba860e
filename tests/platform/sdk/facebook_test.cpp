#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/console.h"
#include "platform/sdk/graph_path.h"
#include "tests/platform/sdk/sdk_harness.h"

using namespace quill::sdk;
using sdk_test::Harness;

namespace {

// Serves both as the login request and as the expected value, so the token's permissions and the
// recorded call are compared with exactly what was asked for.
const std::vector<std::string> kPermissions = {"public_profile", "email", "user_friends"};

// Runs a login to its end and hands back its result.
FacebookLoginResult LogIn(Harness& h) {
    std::optional<FacebookLoginResult> result;
    h.facebook().LogInWithReadPermissions(kPermissions, [&](const FacebookLoginResult* r) { result = r ? *r : FacebookLoginResult{}; });
    h.Step(3);
    EXPECT_TRUE(result.has_value());
    return result.value_or(FacebookLoginResult{});
}

TEST(FacebookStandIn, ALoginSignsInAsTheTestUserWithThePermissionsAskedFor) {
    Harness h;
    h.InitFacebook();
    ASSERT_FALSE(h.facebook().IsLoggedIn());
    FacebookLoginResult result = LogIn(h);

    // ASSERT rather than EXPECT, because the lines below dereference the token.
    ASSERT_TRUE(result.accessToken.has_value());
    EXPECT_EQ(result.accessToken->userId, "90000001");
    EXPECT_EQ(result.accessToken->tokenString, "fb-token-fiona");
    EXPECT_EQ(result.accessToken->permissions, kPermissions);
    EXPECT_EQ(nlohmann::json::parse(result.rawResult)["access_token"], "fb-token-fiona");
    EXPECT_TRUE(h.facebook().IsLoggedIn());
    EXPECT_EQ(h.facebook().CurrentAccessToken()->tokenString, "fb-token-fiona");
    EXPECT_EQ(h.facebook().LastParameters("LogInWithReadPermissions")["permissions"], kPermissions);

    h.facebook().LogOut();
    EXPECT_FALSE(h.facebook().IsLoggedIn());
    EXPECT_FALSE(h.facebook().CurrentAccessToken().has_value());
}

// One scripted login and what it should lead to. A cancelled login has no error text, a failed one
// isn't marked cancelled, and neither yields a token.
struct LoginCase {
    const char* name;
    Answer<FacebookAccessToken> answer;
    std::string error;
    bool cancelled;
    std::string userId;  // empty: no token
};

class ScriptedLogin : public testing::TestWithParam<LoginCase> {};

TEST_P(ScriptedLogin, AnswersAsScriptedThenFallsBackToTheDefault) {
    Harness h;
    h.InitFacebook();
    h.facebook().ScriptLogin(GetParam().answer);
    FacebookLoginResult first = LogIn(h);
    EXPECT_EQ(first.error, GetParam().error);
    EXPECT_EQ(first.cancelled, GetParam().cancelled);
    EXPECT_EQ(first.accessToken ? first.accessToken->userId : "", GetParam().userId);
    EXPECT_EQ(h.facebook().IsLoggedIn(), !GetParam().userId.empty());

    // No new script is set, so this login shows that the first one used up its script. In the
    // OtherUser case 90000002 is still signed in at this point, and the default login replaces
    // that user with 90000001.
    FacebookLoginResult second = LogIn(h);
    ASSERT_TRUE(second.accessToken.has_value());
    EXPECT_EQ(second.accessToken->userId, "90000001");
}

INSTANTIATE_TEST_SUITE_P(
    Facebook, ScriptedLogin,
    testing::Values(LoginCase{"Cancelled", Answer<FacebookAccessToken>::Cancel(), "", true, ""},
                    LoginCase{"Failed", Answer<FacebookAccessToken>::Fail("Network unreachable"), "Network unreachable", false, ""},
                    LoginCase{"OtherUser", Answer<FacebookAccessToken>::Succeed({"90000002", "fb-token-gus", {}}), "", false, "90000002"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FacebookStandIn, ALoginResultScriptedAsItIsArrivesAfterTheDialog) {
    Harness h;
    h.InitFacebook();
    h.facebook().ScriptLoginResult(FacebookLoginResult{});
    h.facebook().ScriptLoginResult(std::nullopt);
    std::vector<std::optional<FacebookLoginResult>> results;
    for (int i = 0; i < 2; ++i)
        h.facebook().LogInWithReadPermissions(kPermissions, [&](const FacebookLoginResult* r) { results.push_back(r ? std::optional(*r) : std::nullopt); });
    h.Step(3);
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].has_value());
    EXPECT_EQ(results[0]->rawResult, "");
    EXPECT_FALSE(results[0]->accessToken.has_value());
    EXPECT_FALSE(results[1].has_value());
    EXPECT_FALSE(h.facebook().IsLoggedIn());
    EXPECT_EQ(LogIn(h).accessToken->userId, "90000001");  // then the scripted answers and the default
}

TEST(FacebookStandIn, ADialogHidesTheGameAndShowsItAgainBeforeItsResult) {
    Harness h;
    std::vector<std::string> journal;
    // The second callback reports the game's visibility. It writes to the same journal as the
    // request's result, so their relative order can be compared.
    h.facebook().Init([] {}, [&](bool shown) { journal.push_back(shown ? "shown" : "hidden"); });
    h.Step();
    h.facebook().AppRequest({.message = "Hey"}, [&](const FacebookAppRequestResult&) { journal.push_back("result"); });
    EXPECT_TRUE(h.facebook().dialogOpen());
    // The dialog takes two frames: after the first only "hidden" has been journalled, and the
    // second brings "shown" and then "result". The game is therefore visible again by the time its
    // result handler runs.
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden"}));
    h.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden", "shown", "result"}));
    EXPECT_FALSE(h.facebook().dialogOpen());
}

TEST(FacebookStandIn, AfterAFailedInitEveryCallFailsInsteadOfWaitingForever) {
    Harness h;
    // Has to come before Init, which is the call that takes this answer. Init still runs its
    // completion callback after the failure, so completion alone doesn't mean success;
    // IsInitialized tells the two apart.
    h.facebook().ScriptInit(Answer<NoData>::Fail("no app id"));
    bool completed = false, visibilityChanged = false;
    h.facebook().Init([&] { completed = true; }, [&](bool) { visibilityChanged = true; });
    h.Step();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(h.facebook().IsInitialized());

    FacebookLoginResult result = LogIn(h);
    EXPECT_EQ(result.error, "The Facebook SDK is not initialised");
    EXPECT_FALSE(visibilityChanged) << "no dialog is shown";
}

TEST(FacebookStandIn, GraphRequestsAnswerAsScriptedAndRefuseUnsafePaths) {
    Harness h;
    h.InitFacebook();
    h.facebook().ScriptGraph(Answer<std::string>::Succeed(R"({"id":"90000001","name":"Fiona Seed"})"));
    h.facebook().ScriptGraph(Answer<std::string>::Fail("(#100) Unknown field"));
    std::vector<FacebookGraphResult> results;
    auto keep = [&](const FacebookGraphResult& r) { results.push_back(r); };
    // The two scripts go to the first two calls in order. The third path is refused for its "@"
    // and needs no script, yet its error arrives through the same callback, as results[2].
    h.facebook().GraphGet("/me?fields=name,email,friends", keep);
    h.facebook().GraphGet("/me?fields=nonsense", keep);
    h.facebook().GraphGet("/@evil.example/x", keep);
    h.Step();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(results[0].rawResult)["name"], "Fiona Seed");
    EXPECT_EQ(results[1].error, "(#100) Unknown field");
    // The message quotes the offending character, so the search is for an @ between double quotes.
    EXPECT_NE(results[2].error.find("\"@\""), std::string::npos);
    // A refused path is still recorded as a call, hence three and not two.
    EXPECT_EQ(h.facebook().Count("GraphGet"), 3u);
}

TEST(GraphPath, KeepsRequestsOnTheGraphHost) {
    for (const char* fine : {"/me?fields=name,email,friends", "/me/friends", "/90000001/picture?type=square&type=large&redirect=false"})
        EXPECT_EQ(GraphPathProblem(fine), "") << fine;
    // Covers an empty path, one with no leading slash, a double slash that would name another
    // host, parent segments, "@", a backslash, a fragment, a space and control characters. The
    // last entry puts the control character 0x7f in the query, so the check has to reach beyond
    // the path part.
    for (const char* refused : {"", "me", "//evil.example/x", "/me/../../x", "/@evil", "/me\\x", "/me#x", "/me x", "/me\n", "/me?x=\x7f"})
        EXPECT_NE(GraphPathProblem(refused), "") << refused;
}

TEST(GraphPath, AFacebookUserIdIsDigitsOnly) {
    for (const char* id : {"90000001", "0"}) EXPECT_TRUE(IsFacebookUserId(id)) << id;
    for (const char* id : {"", "9000 0001", "../me", "1/picture", "-1", "１２"}) EXPECT_FALSE(IsFacebookUserId(id)) << id;
}

TEST(FacebookStandIn, AnAppRequestGoesToThePickedFriendsWithAFreshRequestId) {
    Harness h;
    h.InitFacebook();
    std::vector<FacebookAppRequestResult> results;
    auto keep = [&](const FacebookAppRequestResult& r) { results.push_back(r); };
    h.facebook().AppRequest({.message = "Hey! Come and play this awesome game!", .title = "Game Invitation"}, keep);
    h.facebook().AppRequest({.message = "m", .excludeIds = {"90000002"}}, keep);
    // Three recipients with a limit of two are cut to the first two, "1" and "2", in the order
    // given.
    h.facebook().AppRequest({.message = "m", .recipients = {"1", "2", "3"}, .maxRecipients = 2}, keep);
    // Set after three requests that are still unanswered, yet only the fourth comes back
    // cancelled. An answer is therefore picked when the call is made, not when its result is
    // delivered.
    h.facebook().ScriptAppRequest(Answer<std::vector<std::string>>::Cancel());
    h.facebook().AppRequest({.message = "m"}, keep);
    h.Step(2);

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].recipients, (std::vector<std::string>{"90000002", "90000003"}));
    EXPECT_EQ(nlohmann::json::parse(results[0].rawResult)["to"], results[0].recipients);
    EXPECT_EQ(results[1].recipients, (std::vector<std::string>{"90000003"}));
    EXPECT_EQ(results[2].recipients, (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(results[0].requestId.empty());
    EXPECT_NE(results[0].requestId, results[1].requestId);
    EXPECT_TRUE(results[3].cancelled);
    EXPECT_TRUE(results[3].recipients.empty());
    // Index 0 is the Init call made by InitFacebook, so index 1 is the first app request.
    EXPECT_EQ(h.facebook().Calls()[1].parameters["title"], "Game Invitation");
}

TEST(FacebookStandIn, AShareSucceedsOrFailsAsScripted) {
    Harness h;
    h.InitFacebook();
    h.facebook().ScriptShare(Answer<NoData>::Fail("link not allowed"));
    std::vector<FacebookShareResult> results;
    auto keep = [&](const FacebookShareResult& r) { results.push_back(r); };
    h.facebook().ShareLink({"https://play.google.com/store/apps/details?id=x", "Share Title", "redirect to someware"}, keep);
    // The script went to the first share, so this one gets the default success with a post id,
    // even with an empty title and description.
    h.facebook().ShareLink({"https://play.google.com/store/apps/details?id=x", "", ""}, keep);
    h.Step(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].error, "link not allowed");
    EXPECT_TRUE(results[1].error.empty());
    EXPECT_FALSE(results[1].postId.empty());
    EXPECT_EQ(h.facebook().LastParameters("ShareLink")["contentUrl"], "https://play.google.com/store/apps/details?id=x");
}

TEST(FacebookStandIn, ThePlayerStillLoggedInFromAnEarlierRunNeedsNoDialog) {
    Harness h;
    // Set before initialisation, as a session left by an earlier run would be. The login count of
    // zero shows that the token came from here.
    h.facebook().SetLoggedIn(FacebookAccessToken{"90000003", "fb-token-hana", {"public_profile"}});
    h.InitFacebook();
    EXPECT_TRUE(h.facebook().IsLoggedIn());
    EXPECT_EQ(h.facebook().CurrentAccessToken()->userId, "90000003");
    EXPECT_EQ(h.facebook().Count("LogInWithReadPermissions"), 0u);
}

TEST(FacebookStandIn, TokensNeverReachTheConsole) {
    // Created before the harness, so that output from setting up the SDK is captured too.
    quill::engine::ConsoleCapture console;
    Harness h;
    h.InitFacebook();
    FacebookLoginResult result = LogIn(h);
    // Puts the token into a request path, a second way for it to reach the log besides the login
    // itself.
    h.facebook().GraphGet("/me?access_token=fb-token-fiona", [](const FacebookGraphResult&) {});
    h.Step();
    std::string described = DescribeForLog(result);

    // Shows that calls really are logged and captured; without it, the check that the token is
    // absent would also pass on an empty console.
    EXPECT_TRUE(console.Contains("[Facebook stand-in] LogInWithReadPermissions"));
    EXPECT_FALSE(console.Contains("fb-token-fiona"));
    EXPECT_EQ(described.find("fb-token-fiona"), std::string::npos);
    EXPECT_NE(described.find("90000001"), std::string::npos);
}

}  // namespace
