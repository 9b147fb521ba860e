#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/widgets/ui_element_player_icon.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_updater.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_rect.h"
#include "tests/features/social/friends_fixture.h"

namespace Quillamor::Social::Testing {
namespace {

using Quillamor::UIs::UIPopupFriend;

class FriendListTest : public FriendsTest {
protected:
    quill::engine::Ref<UIPopupFriend> popup;

    // Steps until `count` friends are listed (or the profiles had time to come).
    bool Listed(int count) {
        return StepUntil([&] { return popup && popup->numOfFd >= count; }, 600);
    }
    std::vector<std::string> ContentNames() const {
        std::vector<std::string> names;
        for (auto* child : popup->fd_scrollView->content->gameObject()->children()) names.push_back(child->name());
        return names;
    }
    std::vector<size_t> RowSizes() const {
        std::vector<size_t> sizes;
        for (const auto& row : popup->rows) sizes.push_back(row ? row->gameObject()->children().size() : 0);
        return sizes;
    }
    UIElement_PlayerIcon* Avatar(size_t row, size_t column) const {
        return popup->rows.at(row)->gameObject()->children().at(column)->GetComponent<UIElement_PlayerIcon>();
    }
    size_t ProfileRequests() const {
        size_t count = 0;
        for (const auto& request : server.Requests())
            count += request.path.find("/friends/") != std::string::npos && request.path.ends_with("/profile/") ? 1 : 0;
        return count;
    }
    static bool Shown(const quill::engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
};

// Seven friends: rows of three, three and one, a line under each row, the count 7; the avatars
// show the friends' names as plain text, with their gift buttons.
TEST_F(FriendListTest, SevenFriendsInRowsOfThreeWithALineUnderEach) {
    popup = OpenFriendList();
    ASSERT_TRUE(popup) << log.Text();
    ASSERT_TRUE(Listed(7)) << log.Text();
    StepFrames(10);
    EXPECT_EQ(popup->numOfFd, 7);
    EXPECT_EQ(RowSizes(), (std::vector<size_t>{3, 3, 1}));
    EXPECT_EQ(ContentNames(), (std::vector<std::string>{"row 1", "friends_row_line 1", "row 2", "friends_row_line 2", "row 3",
                                                         "friends_row_line 3"}));
    EXPECT_EQ(popup->_numOfFriend_text->text, "7");
    EXPECT_FALSE(Shown(popup->FB_NoFriendContrainer.Get()));
    UIElement_PlayerIcon* first = Avatar(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Mode(), UIElement_PlayerIcon::IconMode::Normal);
    EXPECT_TRUE(first->CanClick());
    EXPECT_FALSE(first->txt_name->richText);
    EXPECT_TRUE(Shown(first->btn_gift->gameObject()));
    Shoot("friend_list_seven");
}

// Twelve friends, four rows, more than the view holds: the rows below the view are cut at its
// edge, and their gift buttons take no tap there until scrolled into view.
TEST_F(FriendListTest, RowsPastTheViewAreCutAtItsEdgeAndTakeNoTaps) {
    popup = OpenFriendList();
    ASSERT_TRUE(popup) << log.Text();
    ASSERT_TRUE(Listed(7)) << log.Text();
    std::shared_ptr<FriendData> rich = FetchFriend(kRichFriendFbId);
    ASSERT_TRUE(rich) << log.Text();
    for (int i = 0; i < 5; ++i) popup->addFd(rich);
    StepFrames(10);
    ASSERT_EQ(RowSizes(), (std::vector<size_t>{3, 3, 3, 3}));
    quill::ui::UpdateCanvases(world);
    quill::ui::Button* gift = Avatar(3, 2)->btn_gift.Get();
    auto giftPoint = [&] { return gift->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect().center(); };
    quill::ui::Rect view = popup->fd_scrollView->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
    ASSERT_FALSE(view.Contains(giftPoint())) << "the last row should lie below the view";
    EXPECT_NE(quill::ui::ButtonAt(world, giftPoint()), gift);
    Shoot("friend_list_twelve_top");
    popup->fd_scrollView->SetVerticalNormalizedPosition(0);
    quill::ui::UpdateCanvases(world);
    ASSERT_TRUE(view.Contains(giftPoint()));
    EXPECT_EQ(quill::ui::ButtonAt(world, giftPoint()), gift);
    Shoot("friend_list_twelve_bottom");
}

// Not signed in to Facebook: the message and the bind button; tapped, it signs in and binds the
// account, after which the list shows the friends.
TEST_F(FriendListTest, NotSignedInAsksToLogInThenListsOnceBound) {
    SignInToFacebook(false);
    popup = OpenFriendList();
    ASSERT_TRUE(popup) << log.Text();
    StepFrames(20);
    EXPECT_EQ(popup->lb_emptyMsg->text, "You must login FaceBook first!");
    EXPECT_TRUE(Shown(popup->FB_NoFriendContrainer.Get()));
    EXPECT_TRUE(Shown(popup->btn_FB_Bind->gameObject()));
    EXPECT_EQ(popup->numOfFd, 0);
    EXPECT_EQ(ProfileRequests(), 0u);
    EXPECT_TRUE(log.Contains("You must login FaceBook first!"));
    Shoot("friend_list_not_signed_in");
    sdk->facebook().ScriptLogin(quill::sdk::Answer<quill::sdk::FacebookAccessToken>::Succeed({"", "fb-token-nora", {}}));
    ASSERT_TRUE(Tap(*popup->btn_FB_Bind.Get()));
    // A bind that succeeds closes the popups for the new login; the list opened again shows the
    // friends of the account now signed in.
    ASSERT_TRUE(StepUntil([&] { return !popup && server.Requests(Path("slot/api/player/profile/")).size() > 0; }, 600)) << log.Text();
    EXPECT_EQ(server.Requests(Path("slot/api/player/update/")).size(), 1u) << "bound once";
    EXPECT_TRUE(sdk->facebook().IsLoggedIn());
    popup = OpenFriendList();
    ASSERT_TRUE(Listed(7)) << log.Text();
    EXPECT_FALSE(Shown(popup->FB_NoFriendContrainer.Get()));
}

// Signed in with no friend listed yet: "No Friend" and no bind button.
TEST_F(FriendListTest, SignedInShowsNoFriendUntilTheFirstArrives) {
    popup = OpenFriendList();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->lb_emptyMsg->text, "No Friend");
    EXPECT_FALSE(Shown(popup->btn_FB_Bind->gameObject()));
    EXPECT_EQ(popup->_numOfFriend_text->text, "0");
}

// Closed while the profiles come in: nothing reaches the closed popup; opened again it lists each
// friend once.
TEST_F(FriendListTest, ClosedWhileProfilesArriveThenReopenedWithoutDuplicates) {
    popup = OpenFriendList();
    ASSERT_TRUE(popup);
    popup->ManuallyClose();
    ASSERT_TRUE(StepUntil([&] { return ProfileRequests() >= 7; }, 600)) << log.Text();
    StepFrames(30);
    EXPECT_FALSE(popup);
    popup = OpenFriendList();
    ASSERT_TRUE(Listed(7)) << log.Text();
    StepFrames(30);
    EXPECT_EQ(popup->numOfFd, 7);
    EXPECT_EQ(RowSizes(), (std::vector<size_t>{3, 3, 1}));
}

// A tap on an avatar asks for that friend's detail, which opens once the list has closed.
TEST_F(FriendListTest, AnAvatarTapOpensTheFriendsDetail) {
    popup = OpenFriendList();
    ASSERT_TRUE(Listed(7)) << log.Text();
    StepFrames(5);
    UIElement_PlayerIcon* avatar = Avatar(1, 0);
    ASSERT_NE(avatar, nullptr);
    const std::string name = avatar->FDData()->nickname;
    ASSERT_TRUE(Tap(*avatar->btn_fd.Get()));
    popup->ManuallyClose();
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<Quillamor::UIs::UIPopupFriendDetail*>(popups->CurrentPopup()) != nullptr; }, 120))
        << log.Text();
    auto* detail = dynamic_cast<Quillamor::UIs::UIPopupFriendDetail*>(popups->CurrentPopup());
    EXPECT_EQ(detail->txt_name->text, name);
}

// The invite button opens the Facebook invitation as the stand-in records it, and the friends
// picked are reported to the server.
TEST_F(FriendListTest, TheInviteButtonSendsTheInvitationAndReportsTheFriends) {
    popup = OpenFriendList();
    ASSERT_TRUE(popup);
    sdk->facebook().ClearCalls();
    server.ClearRequests();
    ASSERT_TRUE(Tap(*popup->btn_invite.Get()));
    ASSERT_TRUE(StepUntil([&] { return !server.Requests(Path("slot/api/player/friends/invite/")).empty(); }, 300)) << log.Text();
    const auto& calls = sdk->facebook().Calls();
    const auto request = std::find_if(calls.begin(), calls.end(), [](const auto& call) { return call.name == "AppRequest"; });
    ASSERT_NE(request, calls.end());
    EXPECT_EQ(request->parameters["message"], "Hey! Come and play this awesome game!");
    EXPECT_EQ(request->parameters["title"], "Game Invitation");
    EXPECT_TRUE(request->parameters["recipients"].empty());
    const auto sent = server.Requests(Path("slot/api/player/friends/invite/"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"fbIdList":["90000031","90000032","90000033","90000034","90000035","90000036","90000037"]})");
}

// An invitation the player cancels, or one the SDK fails, reports nobody to the server.
TEST_F(FriendListTest, ACancelledOrFailedInvitationReportsNobody) {
    using Picked = quill::sdk::Answer<std::vector<std::string>>;
    const struct {
        const char* what;
        Picked answer;
        const char* logged;
    } cases[] = {
        {"cancelled", Picked::Cancel(), "取消"},
        {"failed", Picked::Fail("(#4201) User canceled the dialog flow"), "Error (#4201)"},
    };
    popup = OpenFriendList();
    ASSERT_TRUE(popup);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        sdk->facebook().ScriptAppRequest(c.answer);
        ASSERT_TRUE(Tap(*popup->btn_invite.Get()));
        ASSERT_TRUE(StepUntil([&] { return log.Contains(c.logged); }, 120)) << log.Text();
        StepFrames(20);
        EXPECT_TRUE(server.Requests(Path("slot/api/player/friends/invite/")).empty());
    }
}

}  // namespace
}  // namespace Quillamor::Social::Testing
