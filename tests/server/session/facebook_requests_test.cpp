#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/session/session_fixture.h"

using quill::sdk::Answer;
using quill::sdk::FacebookAccessToken;
using quill::sdk::FacebookGraphResult;

namespace Quillamor::Session::Testing {
namespace {

const FacebookAccessToken kFiona{"90000001", "fb-token-fiona", {"public_profile", "email", "user_friends"}};
const FacebookAccessToken kGus{"90000002", "fb-token-gus", {"public_profile", "email", "user_friends"}};

// A scene whose SDK is initialised, the player logged in as `user`.
class FacebookRequestsTest : public SessionTest {
protected:
    void SignInAs(const FacebookAccessToken& user) {
        Step(2);
        facebookSdk().SetLoggedIn(user);
    }
    Quillamor::Mgrs::FacebookMgr_GetFBUserInfoHandler& userRequest() { return *facebook->_getFBUserInfoHandler.Get(); }
    Quillamor::Mgrs::FacebookMgr_GetFBFdList& friendRequest() { return *facebook->_getFBFdListHandler.Get(); }
    void RequestUser(Ends& ends) { userRequest().GetFBUserInfo(CountInto(ends.succeeded), CountInto(ends.terminated)); }
    // A user request that the Graph answers with `reply`, run to its end.
    Ends RequestUserAnswered(const std::string& reply) {
        facebookSdk().ScriptGraph(Answer<std::string>::Succeed(reply));
        Ends ends;
        RequestUser(ends);
        SettleLogin(ends);
        return ends;
    }
    std::vector<FacebookGraphResult> RequestFriends(int requests = 1) {
        auto results = std::make_shared<std::vector<FacebookGraphResult>>();
        for (int i = 0; i < requests; ++i) friendRequest().GetFBFdList([results](const FacebookGraphResult& r) { results->push_back(r); });
        StepUntil([&] { return results->size() >= size_t(requests); });
        Step(5);
        return *results;
    }
};

struct FailingAnswer {
    const char* name;
    Answer<std::string> answer;
    std::string reason;  // in the error line
};

const FailingAnswer kFailingAnswers[] = {
    {"Error", Answer<std::string>::Fail("Graph down"), "Graph down"},
    {"Cancelled", Answer<std::string>::Cancel(), "Cancelled"},
    {"Empty", Answer<std::string>::Succeed(""), "Empty Response"},
    {"NotJson", Answer<std::string>::Succeed("<html>"), "GetFBUserInfoCB - "},
    {"NotAnObject", Answer<std::string>::Succeed("[]"), "not an object"},
    {"NoId", Answer<std::string>::Succeed(R"({"name":"Fiona Seed"})"), "no Facebook id of digits"},
    {"IdThatLeavesThePath", Answer<std::string>::Succeed(R"({"id":"1/../me","name":"x"})"), "no Facebook id of digits"},
};

class FailingUserRequest : public FacebookRequestsTest, public ::testing::WithParamInterface<FailingAnswer> {};

TEST_P(FailingUserRequest, ReachesTheCallerAsAFailureAndStoresNoUser) {
    SignInAs(kFiona);
    facebookSdk().ScriptGraph(GetParam().answer);
    Ends ends;
    RequestUser(ends);
    SettleLogin(ends);
    EXPECT_EQ(ends.terminated, 1);
    EXPECT_EQ(ends.succeeded, 0);
    EXPECT_FALSE(facebook->_fbLoginData.has_value());
    EXPECT_TRUE(log.Contains("GetFBUserInfoCB - ")) << log.Text();
    EXPECT_TRUE(log.Contains(GetParam().reason)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Answers, FailingUserRequest, ::testing::ValuesIn(kFailingAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacebookRequestsTest, AUserWithoutATokenIsNotStored) {
    Step(2);  // not logged in: the SDK has no current token
    Ends ends = RequestUserAnswered(R"({"id":"90000001","name":"Fiona Seed"})");
    EXPECT_EQ(ends.terminated, 1);
    EXPECT_FALSE(facebook->_fbLoginData.has_value());
}

TEST_F(FacebookRequestsTest, AUserWithoutAnEmailIsStoredWithAnEmptyOne) {
    SignInAs(kFiona);
    ASSERT_EQ(RequestUserAnswered(R"({"id":"90000001","name":"Fiona Seed"})").succeeded, 1);
    ASSERT_TRUE(facebook->_fbLoginData.has_value());
    EXPECT_EQ(facebook->_fbLoginData->email, "");
    EXPECT_EQ(facebook->_fbLoginData->name, "Fiona Seed");
    EXPECT_EQ(facebook->_fbLoginData->accessToken, "fb-token-fiona");
    EXPECT_TRUE(facebook->_fbLoginData->friends.data.empty());
}

TEST_F(FacebookRequestsTest, ASecondRequestBeforeTheFirstAnswersLeavesTheFirstCallersCompletion) {
    SignInAs(kFiona);
    Ends first;
    Ends second;
    RequestUser(first);
    RequestUser(second);
    SettleLogin(second);
    StepUntil([&] { return first.total() > 0; });
    EXPECT_EQ(first.succeeded, 1);
    EXPECT_EQ(second.succeeded, 1);
    EXPECT_EQ(first.terminated + second.terminated, 0);
}

TEST_F(FacebookRequestsTest, TheUsersFriendsAndPagingStayOutOfTheLog) {
    SignInAs(kFiona);
    Ends ends = RequestUserAnswered(
        R"({"id":"90000001","name":"Fiona Seed","email":"fiona@example.test","friends":{"data":[{"id":"90000002","name":"Gus Seed"}],)"
        R"("paging":{"next":"https://graph.example.test/me/friends?access_token=fb-token-fiona&after=x"},"summary":{"total_count":2}}})");
    ASSERT_EQ(ends.succeeded, 1);
    const auto& friends = facebook->_fbLoginData->friends;
    EXPECT_EQ(friends.data, (std::vector<std::string>{R"({"id":"90000002","name":"Gus Seed"})"}));
    EXPECT_EQ(friends.summary.total_count, "2");
    EXPECT_TRUE(log.Contains("Friend to string: "));
    EXPECT_TRUE(log.Contains("Gus Seed"));
    EXPECT_FALSE(log.Contains("fb-token-fiona"));
    EXPECT_FALSE(log.Contains("after=x"));
    EXPECT_FALSE(log.Contains("fiona@example.test"));
}

TEST_F(FacebookRequestsTest, TheFriendListNamesTheFriendsWhoPlayFromTheGraph) {
    SignInAs(kGus);
    std::vector<FacebookGraphResult> results = RequestFriends();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, "");
    auto list = quill::data::ParseJson(results[0].rawResult);
    ASSERT_TRUE(list.ok());
    ASSERT_EQ((*list)["data"].size(), 1u);
    EXPECT_EQ((*list)["data"][0]["id"], "90000001");
    EXPECT_TRUE(log.Contains("GeFBFdListCB : "));
    EXPECT_FALSE(log.Contains("fb-token-gus"));
}

TEST_F(FacebookRequestsTest, FriendListsThatBringNothingComeBackAsFailuresOnceEach) {
    SignInAs(kGus);
    facebookSdk().ScriptGraph(Answer<std::string>::Fail("Graph down"));
    facebookSdk().ScriptGraph(Answer<std::string>::Succeed(""));
    facebookSdk().ScriptGraph(Answer<std::string>::Cancel());
    std::vector<FacebookGraphResult> results = RequestFriends(3);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].error, "Graph down");
    EXPECT_EQ(results[1].error, "Empty Response");
    EXPECT_EQ(results[2].error, "Cancelled");
}

TEST_F(FacebookRequestsTest, AFriendListAskedForBeforeInitialisationFailsAndStartsTheSdk) {
    std::vector<FacebookGraphResult> results = RequestFriends();  // before the manager's first frame
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].error, "");
    EXPECT_EQ(facebookSdk().Count("Init"), 1u);
    EXPECT_TRUE(facebookSdk().IsInitialized());
}

}  // namespace
}  // namespace Quillamor::Session::Testing
