#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/server/state/player/player_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using quill::sdk::Answer;

// Gus's one Facebook friend, Fiona, plays the game.
const quill::sdk::FacebookAccessToken kGus{"90000002", "fb-token-gus", {"public_profile", "email", "user_friends"}};

// Collects the friends' profiles a friend-list refresh hands back.
class FriendCollector final : public quill::engine::Component {
    QUILL_COMPONENT(FriendCollector)
public:
    std::vector<std::shared_ptr<FriendData>> friends;
    CBWithObj Callback() {
        return quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Bound(
            this, [this](std::shared_ptr<Quillamor::Data::DataNode> data) { friends.push_back(std::dynamic_pointer_cast<FriendData>(data)); });
    }
};

class PlayerFriendsTest : public PlayerStoresTest {
protected:
    FriendCollector* collector = nullptr;
    void SetUp() override {
        PlayerStoresTest::SetUp();
        collector = world.CreateObject("FriendsPopup")->AddComponent<FriendCollector>();
    }
    // Counts the profile requests the server has received since its list was last cleared, by the
    // start and end of the friend part of the path.
    size_t ProfileRequests() {
        size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.path.find("/friends/") != std::string::npos && request.path.ends_with("/profile/") ? 1 : 0;
        return count;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
};

// Signed in to Facebook: the Graph's friends replace the list, and each friend's profile comes
// back through the callback, one call per friend.
TEST_F(PlayerFriendsTest, FriendListBringsEachFriendsProfile) {
    facebookSdk.facebook().SetLoggedIn(kGus);
    // An id the Graph does not return, so the check below can tell replacing the list from adding
    // to it.
    info->FbFriendIDs = {"stale"};
    info->updateFriendList(collector->Callback());
    ASSERT_TRUE(StepUntil([&] { return !collector->friends.empty(); })) << log.Text();
    EXPECT_EQ(info->FbFriendIDs, (std::vector<std::string>{"90000001"}));
    ASSERT_NE(collector->friends[0], nullptr);
    EXPECT_EQ(collector->friends[0]->fbId, "90000001");
    EXPECT_EQ(collector->friends[0]->fbName, "Fiona Seed");
    // Gives a second call for the same friend time to arrive before the count is checked.
    StepFrames(10);
    EXPECT_EQ(collector->friends.size(), 1u) << "one call per friend";
    EXPECT_EQ(ProfileRequests(), 1u);
}

// Not signed in, or no usable answer from the Graph: no profile is asked for, the callback is
// never called and the friends known so far stay.
TEST_F(PlayerFriendsTest, NoFriendListWithoutAnAnswer) {
    const struct {
        const char* what;
        bool signedIn;
        std::optional<Answer<std::string>> graph;
    } cases[] = {
        {"not signed in", false, std::nullopt},
        {"the Graph fails", true, Answer<std::string>::Fail("(#200) Permissions error")},
        {"an answer without data", true, Answer<std::string>::Succeed(R"({"summary":{"total_count":2}})")},
        {"an answer that is not JSON", true, Answer<std::string>::Succeed("<html>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Signing out is an empty optional, which also undoes the sign-in of the case before.
        facebookSdk.facebook().SetLoggedIn(c.signedIn ? std::optional(kGus) : std::nullopt);
        if (c.graph) facebookSdk.facebook().ScriptGraph(*c.graph);
        // The calls and requests pile up over the cases, so both are cleared to count only this
        // one.
        facebookSdk.facebook().ClearCalls();
        server.ClearRequests();
        info->FbFriendIDs = {"90000009"};
        info->updateFriendList(collector->Callback());
        // There is no event to wait for when nothing should happen, so a fixed 30 frames pass.
        StepFrames(30);
        // One Graph call when signed in also means that a failed or unusable answer is not asked
        // for again within those frames.
        EXPECT_EQ(facebookSdk.facebook().Count("GraphGet"), c.signedIn ? 1u : 0u);
        EXPECT_EQ(info->FbFriendIDs, (std::vector<std::string>{"90000009"}));
        EXPECT_EQ(ProfileRequests(), 0u);
        EXPECT_TRUE(collector->friends.empty());
    }
}

// Entries of the answer without a text id are left out; the others are asked for.
TEST_F(PlayerFriendsTest, FriendEntriesWithoutAnIdAreLeftOut) {
    facebookSdk.facebook().SetLoggedIn(kGus);
    // Of the seven entries only the last is kept. The others have no id, a number instead of a
    // text, no object at all, an empty id, or ids with characters other than digits. One bad entry
    // does not spoil the rest of the answer.
    facebookSdk.facebook().ScriptGraph(Answer<std::string>::Succeed(R"({"data":[{"name":"No Id"},{"id":90000002},"x",{"id":""},{"id":".."},{"id":"9/../1"},{"id":"90000001"}]})"));
    info->updateFriendList(collector->Callback());
    ASSERT_TRUE(StepUntil([&] { return collector->friends.size() == 1; })) << log.Text();
    EXPECT_EQ(info->FbFriendIDs, (std::vector<std::string>{"90000001"}));
    EXPECT_EQ(collector->friends[0]->fbId, "90000001");
    EXPECT_NE(log.Text().find("without a text \"id\" of digits"), std::string::npos) << log.Text();
    // Leaving entries out does not count as a failed request, so no retry is logged.
    EXPECT_EQ(log.Text().find("Retry"), std::string::npos) << log.Text();
}

// Its detail1 differs from that of the served reply, which shows which of the two documents
// reached the bar.
const char* kSample = R"({"success":"true","message":[{"msgType":"ThemeJackpot","detail1":"Sample Sam","detail2":"1,000"}]})";

// Notices go to the notice bar as they arrive; the debug switch shows the sample document instead.
TEST_F(PlayerStoresTest, NoticesAreShownOnTheNoticeBar) {
    PlayerMgr_PlayerMsgNoticeHandler* notices = playerMgr->_playerMsgNoticeHandler.Get();
    const char* reply = R"({"success":"true","message":[{"msgType":"Mission","detail1":"Spin 50 times"}]})";
    const struct {
        const char* what;
        bool isDebug;
        const char* sample;
        bool fromRequest;     // else Init()
        const char* shown;    // detail1 of the notice shown; null: nothing shown
    } cases[] = {
        {"a reply", false, "", true, "Spin 50 times"},
        {"the login step", false, kSample, false, nullptr},
        {"debug at the login step", true, kSample, false, "Sample Sam"},
        {"debug with a reply", true, kSample, true, "Sample Sam"},
        {"debug with a sample that does not fit", true, R"({"message":{"a":1}})", false, nullptr},
        {"debug with a sample that is not JSON", true, "{", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        effects->notices.clear();
        notices->isDebug = c.isDebug;
        notices->_jsonStr = c.sample;
        if (c.fromRequest) {
            Serve("slot/api/player/message/notice/", reply);
            EXPECT_EQ(Call<Quillamor::API::APIGetPlayerMsgNotice>(&APIMgr::APIMethod::_apiGetPlayerMsgNotice)->success, 1) << log.Text();
        } else {
            notices->Init();
        }
        if (c.shown == nullptr) {
            EXPECT_TRUE(effects->notices.empty());
            continue;
        }
        ASSERT_EQ(effects->notices.size(), 1u);
        EXPECT_EQ(effects->notices[0], notices->_playerMsgNoticeInfo) << "the notice bar gets the kept record";
        ASSERT_EQ(effects->notices[0]->message.size(), 1u);
        EXPECT_EQ(effects->notices[0]->message[0].detail1, c.shown);
    }
    EXPECT_NE(log.Text().find("do not fit a message-notice reply"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
