#include "tests/features/social/friends_fixture.h"

#include "core/framework/provided.h"
#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "features/social/register_social_components.h"
#include "lobby/widgets/player_icon_template.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/session/api_put_update_player_bind_fb_acc.h"
#include "server/requests/social/api_get_friend_profile.h"
#include "server/requests/social/api_post_create_friend_gift.h"
#include "server/requests/social/api_post_fb_friend_invite.h"
#include "server/api/data_api_text.h"
#include "server/session/identity_sdks.h"
#include "server/session/session_objects.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Social::Testing {

using namespace Quillamor::Mgrs;
using namespace Quillamor::API;
using Quillamor::Data::UIPopups::DataUIPopupFriend;
using Quillamor::Data::UIPopups::DataUIPopupFriendDetail;

Quillamor::UIs::UIPopupBase* FriendsFactory::CreatePopup(UIMgr_UIPopupHandler& handler, PopUpUIType type, CB close,
                                                         std::shared_ptr<Quillamor::Data::DataNode> data) {
    if (type == PopUpUIType::FriendList) {
        auto* popup = InstantiatePopup<Quillamor::UIs::UIPopupFriend>(friendList, handler._popupUISystemHolder.Get());
        auto record = std::make_shared<DataUIPopupFriend>();
        record->_confirmDelegate = close;
        if (popup != nullptr) popup->OnEnter(record);
        return popup;
    }
    if (type != PopUpUIType::FriendDetail) return nullptr;
    auto* popup = InstantiatePopup<Quillamor::UIs::UIPopupFriendDetail>(friendDetail, handler._popupUISystemHolder.Get());
    auto record = std::make_shared<DataUIPopupFriendDetail>();
    record->_confirmDelegate = close;
    record->data = std::dynamic_pointer_cast<FriendData>(data);
    if (popup != nullptr) popup->OnEnter(record);
    return popup;
}

void FriendsFactory::Awake() { Quillamor::Frameworks::Provide<IUIPopupFactory>(this); }

void FriendsTest::SetUp() {
    APITest::SetUp();
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    Quillamor::UIs::RegisterSocialComponents(world);
    ASSERT_NE(Quillamor::UIs::LoadPlayerIconTemplate(world), nullptr) << log.Text();
    auto* players = world.CreateObject("PlayerMgr");
    auto* playerMgr = players->AddComponent<PlayerMgr>();
    playerMgr->_playerInfoHandler = players->AddComponent<PlayerMgr_PlayerInfoHandler>();
    playerMgr->_playerProfileHandler = players->AddComponent<PlayerMgr_PlayerProfileHandler>();
    auto& m = apiMgr->_apiMethods;
    m._APIGetFriendInfo = AddTemplate<APIGetFriendProfile>();
    m._APIPostCreateFriendGift = AddTemplate<APIPostCreateFriendGift>();
    m._apiFacebookFriendInvite = AddTemplate<APIPostFBFriendInvite>();
    m._apiPutUpdatePlayerBindFBAcc = AddTemplate<APIPutUpdatePlayerBindFBAcc>();  // the bind button's flow
    m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
    m._apiGetPlayerProfile = AddTemplate<APIGetPlayerProfile>();
    login->_username = login->_password = "seed-device-0030";
    LogIn();
    quill::sdk::LocalSdkSettings settings;
    settings.facebook.graphBaseUrl = server.BaseUrl() + "/graph";
    settings.facebook.caFile = quill::test::StandInServer::CaFile();
    sdk = std::make_unique<quill::sdk::LocalSdk>(world, std::move(settings));
    IdentitySdks::Of(world).Use(&sdk->facebook());
    BuildSessionMgrs(world);
    ASSERT_TRUE(StepUntil([&] { return sdk->facebook().IsInitialized(); })) << log.Text();
    SignInToFacebook(true);
    factory = uiMgr->gameObject()->AddComponent<FriendsFactory>();
    factory->friendList = LoadContentTemplate(world, "UIPopupFriend", "popups/UIPopupFriend.template.json");
    factory->friendDetail = LoadContentTemplate(world, "UIPopupFriendDetail", "popups/UIPopupFriendDetail.template.json");
    ASSERT_TRUE(factory->friendList && factory->friendDetail) << log.Text();
}

void FriendsTest::TearDown() { IdentitySdks::Of(world).Clear(); }

void FriendsTest::SignInToFacebook(bool signedIn) {
    sdk->facebook().SetLoggedIn(signedIn ? std::optional<quill::sdk::FacebookAccessToken>({kNoraFbId, "fb-token-nora", {"user_friends"}})
                                         : std::nullopt);
}

quill::engine::Ref<Quillamor::UIs::UIPopupFriend> FriendsTest::OpenFriendList() {
    quill::engine::Ref<Quillamor::UIs::UIPopupFriend> popup =
        dynamic_cast<Quillamor::UIs::UIPopupFriend*>(popups->CreateUIPopupOperation(PopUpUIType::FriendList, {}, nullptr));
    Step();  // buttons take taps from their first frame
    return popup;
}

quill::engine::Ref<Quillamor::UIs::UIPopupFriendDetail> FriendsTest::OpenDetail(std::shared_ptr<FriendData> record) {
    quill::engine::Ref<Quillamor::UIs::UIPopupFriendDetail> popup =
        dynamic_cast<Quillamor::UIs::UIPopupFriendDetail*>(popups->CreateUIPopupOperation(PopUpUIType::FriendDetail, {}, std::move(record)));
    Step();
    return popup;
}

std::shared_ptr<FriendData> FriendsTest::FetchFriend(const std::string& fbId) {
    auto outcome = Record(false);
    outcome->request->data = std::make_shared<Quillamor::Data::API::DataAPIText>(fbId);
    APIGetFriendProfile::PrepareAPI(APIGetFriendProfile::Template(apiMgr->_apiMethods._APIGetFriendInfo), outcome->request);
    StepUntil([&] { return outcome->success + outcome->fail > 0; });
    return std::dynamic_pointer_cast<FriendData>(outcome->data);
}

size_t FriendsTest::GiftsSent(const std::string& fbId) const {
    return server.Requests(Path("slot/api/player/friend/" + fbId + "/gift/")).size();
}

bool FriendsTest::Tap(const quill::engine::Component& on) {
    auto* button = on.gameObject()->GetComponent<quill::ui::Button>();
    return button != nullptr && quill::ui::Tap(*button);
}

void FriendsTest::Shoot(const char* name) {
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name);
}

void FriendsTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

}  // namespace Quillamor::Social::Testing
