#pragma once

#include <memory>
#include <string>

#include "core/ties/ui_popup_factory.h"
#include "features/social/ui_popup_friend.h"
#include "features/social/ui_popup_friend_detail.h"
#include "platform/sdk/local_sdk.h"
#include "server/state/player_mgr.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Social::Testing {

// Stands for the game's factory: opens the friend list and the friend detail from their
// templates on the system layer, the detail with the friend the caller handed over.
class FriendsFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(FriendsFactory)
public:
    std::shared_ptr<quill::engine::Template> friendList;
    std::shared_ptr<quill::engine::Template> friendDetail;
    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler& handler, Quillamor::Mgrs::PopUpUIType type, CB close,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override;

protected:
    void Awake() override;
};

// The request scene signed in at the stand-in server as Nora (player 1030), whose seven Facebook
// friends play; the session's managers over the Facebook stand-in, whose Graph is the stand-in
// server's, signed in to Facebook as Nora.
class FriendsTest : public Quillamor::API::Testing::APITest {
protected:
    static constexpr const char* kNoraFbId = "90000030";
    static constexpr const char* kRichFriendFbId = "90000032";    // 3000000000 chips
    static constexpr const char* kGiftedFriendFbId = "90000034";  // Nora's gift to them was sent before
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    FriendsFactory* factory = nullptr;

    void SetUp() override;
    void TearDown() override;

    void SignInToFacebook(bool signedIn);
    // The friend list opened through the popup handler, taking taps.
    quill::engine::Ref<Quillamor::UIs::UIPopupFriend> OpenFriendList();
    // The friend detail of `record` opened through the popup handler, taking taps.
    quill::engine::Ref<Quillamor::UIs::UIPopupFriendDetail> OpenDetail(std::shared_ptr<FriendData> record);
    // The friend's profile as the stand-in server gives it.
    std::shared_ptr<FriendData> FetchFriend(const std::string& fbId);
    // Gift requests that reached the server for that friend.
    size_t GiftsSent(const std::string& fbId) const;
    bool Tap(const quill::engine::Component& on);
    void Shoot(const char* name);
    void StepFrames(int frames);
};

}  // namespace Quillamor::Social::Testing
