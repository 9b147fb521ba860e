#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/engine/console.h"
#include "tests/platform/sdk/sdk_harness.h"
#include "tests/support/stand_in_server.h"

using namespace quill::sdk;
using nlohmann::json;
using quill::test::SharedStandInServer;
using quill::test::StandInServer;

namespace {

// The CA file decides whether the server's certificate is accepted. With the default, requests get
// through; a test below passes another one to make the connection itself fail.
LocalSdkSettings AgainstTheStandInServer(std::string caFile = StandInServer::CaFile()) {
    LocalSdkSettings settings;
    settings.facebook.graphBaseUrl = SharedStandInServer().BaseUrl() + "/graph";
    settings.facebook.caFile = std::move(caFile);
    return settings;
}

// A harness whose Graph requests go to the stand-in server over real sockets.
struct GraphHarness : sdk_test::Harness {
    explicit GraphHarness(LocalSdkSettings settings = AgainstTheStandInServer()) : Harness(std::move(settings)) {
        // The server is shared between tests, so its record of requests is emptied here; otherwise
        // a test that counts them would also count those of earlier tests.
        SharedStandInServer().ClearRequests();
        InitFacebook();
    }

    // Steps frames (sparing the processor while the network works) until `done` holds.
    template <class Done>
    bool StepUntil(Done done) {
        // With a pause of 1 ms per frame, the limit allows at least five seconds. The loop ends at
        // the limit without asking again, so the return asks once more and a result from the last
        // frame still counts.
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    FacebookLoginResult LogIn() {
        std::optional<FacebookLoginResult> result;
        facebook().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, [&](const FacebookLoginResult* r) { result = r ? *r : FacebookLoginResult{}; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(FacebookLoginResult{});
    }

    FacebookGraphResult Get(const std::string& path) {
        std::optional<FacebookGraphResult> result;
        facebook().GraphGet(path, [&](const FacebookGraphResult& r) { result = r; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(FacebookGraphResult{});
    }
};

TEST(FacebookGraph, ALoginsTokenIsCheckedWithTheGraphInAHeader) {
    quill::engine::ConsoleCapture console;
    GraphHarness h;
    FacebookLoginResult result = h.LogIn();
    ASSERT_TRUE(result.accessToken.has_value()) << result.error;
    EXPECT_EQ(result.accessToken->userId, "90000001");
    EXPECT_TRUE(h.facebook().IsLoggedIn());

    // The test has sent no Graph request of its own, so the one found here is the login's check of
    // its token.
    auto requests = SharedStandInServer().Requests("/graph/me");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer fb-token-fiona");
    EXPECT_EQ(requests[0].query.find("fb-token-fiona"), std::string::npos);
    EXPECT_FALSE(console.Contains("fb-token-fiona"));
}

TEST(FacebookGraph, ATokenTheGraphDoesNotKnowFailsTheLogin) {
    GraphHarness h;
    // The user id is the one that the default login yields, so it is the token alone that makes
    // the Graph refuse.
    h.facebook().ScriptLogin(Answer<FacebookAccessToken>::Succeed({"90000001", "forged-token", {}}));
    FacebookLoginResult result = h.LogIn();
    EXPECT_FALSE(result.accessToken.has_value());
    EXPECT_NE(result.error.find("Invalid OAuth access token."), std::string::npos) << result.error;
    EXPECT_FALSE(h.facebook().IsLoggedIn());
}

TEST(FacebookGraph, TheUserRequestAndTheFriendListComeFromTheGraph) {
    GraphHarness h;
    h.LogIn();
    FacebookGraphResult me = h.Get("/me?fields=name,email,friends");
    ASSERT_EQ(me.error, "");
    json user = json::parse(me.rawResult);
    EXPECT_EQ(user["name"], "Fiona Seed");
    EXPECT_EQ(user["email"], "fiona@example.test");
    EXPECT_EQ(user["id"], "90000001");
    // Neither of the seeded user's two friends plays the game.
    EXPECT_EQ(user["friends"]["summary"]["total_count"], 0);

    h.facebook().LogOut();
    h.facebook().ScriptLogin(Answer<FacebookAccessToken>::Succeed({"", "fb-token-gus", {}}));
    h.LogIn();
    FacebookGraphResult friends = h.Get("/me/friends");
    ASSERT_EQ(friends.error, "");
    EXPECT_EQ(json::parse(friends.rawResult)["data"], json::parse(R"([{"id":"90000001","name":"Fiona Seed"}])"));
}

TEST(FacebookGraph, GraphFailuresComeBackAsErrors) {
    GraphHarness h;  // not logged in: the Graph refuses the request
    // A refusal by the Graph still hands over its JSON body in rawResult, beside the message in
    // error. When the connection fails, as in the second half, there is no body and rawResult is
    // empty.
    FacebookGraphResult refused = h.Get("/me?fields=name");
    EXPECT_EQ(refused.error, "Invalid OAuth access token.");
    EXPECT_EQ(json::parse(refused.rawResult)["error"]["code"], 190);

    GraphHarness untrusted(AgainstTheStandInServer(StandInServer::UntrustedCaFile()));
    FacebookGraphResult unverified = untrusted.Get("/me/friends");
    EXPECT_NE(unverified.error.find("could not be reached"), std::string::npos) << unverified.error;
    EXPECT_EQ(unverified.rawResult, "");
}

TEST(FacebookGraph, AnAppRequestGoesToTheFriendsTheGraphKnows) {
    GraphHarness h;
    // Logs in with a token other than the default one, so the friends are another user's: the
    // single recipient, 90000001, is the user of the default login.
    h.facebook().ScriptLogin(Answer<FacebookAccessToken>::Succeed({"", "fb-token-gus", {}}));
    h.LogIn();
    std::optional<FacebookAppRequestResult> result;
    h.facebook().AppRequest({.message = "Hey! Come and play this awesome game!"}, [&](const FacebookAppRequestResult& r) { result = r; });
    // Asserted rather than expected, because the lines below dereference the result.
    ASSERT_TRUE(h.StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(result->recipients, (std::vector<std::string>{"90000001"}));
}

TEST(FacebookGraph, AStandInGoneWhileARequestRunsHearsNothingOfIt) {
    quill::engine::World world;
    DeliveryQueue deliveries(world.clock());
    quill::net::HttpClient http(world.clock(), {.caFile = StandInServer::CaFile()});
    world.AddSystem(quill::engine::FramePhase::Deliveries, &deliveries);
    world.AddSystem(quill::engine::FramePhase::Deliveries, &http);
    // Held by pointer so that it can be destroyed in the middle of the test, while the queue and
    // the HTTP client it was given live on.
    auto facebook = std::make_unique<LocalFacebookSdk>(deliveries, AgainstTheStandInServer().facebook, &http);
    facebook->Init([] {}, [](bool) {});
    // Lets the answer to Init be delivered before the Graph is asked.
    world.Step(0.01f);

    int results = 0;
    facebook->GraphGet("/me/friends", [&](const FacebookGraphResult&) { ++results; });
    // No frame has run since the call, so the request must still be open. This makes the zero
    // after the reset meaningful: the request was withdrawn, not finished.
    ASSERT_EQ(http.Pending(), 1u);
    facebook.reset();  // its pending request goes with it
    EXPECT_EQ(http.Pending(), 0u);
    // Further frames give a leftover reply or delivery the chance to show itself.
    for (int frame = 0; frame < 20; ++frame) world.Step(0.01f);
    EXPECT_EQ(results, 0);
}

}  // namespace
