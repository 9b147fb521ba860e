#include <memory>
#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "core/ties/ui_popup_factory.h"
#include "lobby/widgets/player_icon_template.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "lobby/widgets/ui_element_player_icon.h"
#include "platform/sdk/graph_path.h"
#include "platform/ui/tap.h"
#include "server/requests/social/api_post_create_friend_gift.h"
#include "tests/lobby/widgets/widgets_fixture.h"

namespace Quillamor::Widgets::Testing {
namespace {

using IconMode = UIElement_PlayerIcon::IconMode;
using Quillamor::Mgrs::IUIPopupFactory;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::Mgrs::UIMgr_UIPopupHandler;

// The popups a tap asks for; none opens.
class PopupRequests : public quill::engine::Component, public IUIPopupFactory {
    QUILL_COMPONENT(PopupRequests)
public:
    std::vector<std::pair<PopUpUIType, std::shared_ptr<Quillamor::Data::DataNode>>> asked;
    void Awake() override { Quillamor::Frameworks::Provide<IUIPopupFactory>(this); }
    Quillamor::UIs::UIPopupBase* CreatePopup(UIMgr_UIPopupHandler&, PopUpUIType type, CB,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override {
        asked.emplace_back(type, std::move(data));
        return nullptr;
    }
};

std::shared_ptr<FriendData> Friend(const std::string& fbId, const std::string& playerImg = "1") {
    auto record = std::make_shared<FriendData>();
    record->fbId = fbId;
    record->playerImg = playerImg;
    record->nickname = "Friend " + fbId;
    record->currentVipLevelNumber = "3";
    record->sentGift = "false";
    return record;
}

class PlayerIconTest : public WidgetsTest {
protected:
    UIElement_PlayerIcon* icon = nullptr;
    PopupRequests* requests = nullptr;

    void SetUp() override {
        WidgetsTest::SetUp();
        Quillamor::UIs::RegisterLobbyWidgetComponents(world);
        auto description = Quillamor::UIs::LoadPlayerIconTemplate(world);
        ASSERT_NE(description, nullptr) << log.Text();
        icon = world.Instantiate(*description, uiMgr->_uiLayer1.Get())->GetComponent<UIElement_PlayerIcon>();
        ASSERT_NE(icon, nullptr);
        requests = world.CreateObject("Popups")->AddComponent<PopupRequests>();
        Step();
    }
    // Steps until the picture shows (or the Graph and the download had time to end).
    bool PictureShown() {
        return StepUntil([&] { return icon->img_icon->gameObject()->activeSelf() && icon->img_icon->alpha() >= 1; }, 300);
    }
    // Steps a few frames so any request that was going to be sent is on the server.
    void Settle() {
        for (int i = 0; i < 40; ++i) Step();
    }
    size_t GraphAsks(const std::string& id) { return server.Requests("/graph/" + id + "/picture").size(); }
    std::string_view GiftState() const { return icon->anim_gift->GetCurrentAnimatorStateInfo(0).name; }
    std::string_view FaceState() const { return icon->anim_fd->GetCurrentAnimatorStateInfo(0).name; }
};

// The Graph names the stand-in's PNG; the picture fades in with its pixels, centred, named by
// its address; name and VIP frame are set.
TEST_F(PlayerIconTest, ShowsTheFacebookPicture) {
    icon->setupData(Friend(kBlueId), IconMode::Normal, true);
    ASSERT_TRUE(PictureShown()) << log.Text();
    auto sprite = icon->img_icon->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot(), (quill::engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->texture()->Pixel(1, 1), kBlue);
    EXPECT_NE(sprite->name().find(kPngPath), std::string::npos);
    EXPECT_EQ(icon->txt_name->text, "Friend " + kBlueId);
    EXPECT_EQ(icon->img_vip_bound->sprite->name(), "player_icon_vip_3");
    EXPECT_NE(log.Text().find("Friend FB id: " + kBlueId), std::string::npos);
    ASSERT_EQ(server.Requests("/graph/" + kBlueId + "/picture").size(), 1u);
    EXPECT_EQ(server.Requests("/graph/" + kBlueId + "/picture")[0].query, "type=square&type=large&redirect=false");
}

struct NoPicture {
    const char* name;
    std::string fbId;
    std::string playerImg;
    bool asksGraph;
};

class PlayerIconNoPictureTest : public PlayerIconTest, public ::testing::WithParamInterface<NoPicture> {};

// No picture to show: hidden, never a crash; name and VIP frame still set.
TEST_P(PlayerIconNoPictureTest, ShowsNoPicture) {
    auto record = Friend(GetParam().fbId, GetParam().playerImg);
    record->currentVipLevelNumber = "";
    icon->setupData(record, IconMode::Normal, true);
    Settle();
    EXPECT_FALSE(icon->img_icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->txt_name->text, record->nickname);
    EXPECT_EQ(icon->img_vip_bound->sprite->name(), "player_icon_vip_0");
    if (quill::sdk::IsFacebookUserId(GetParam().fbId)) {
        EXPECT_EQ(GraphAsks(GetParam().fbId), GetParam().asksGraph ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerIconNoPictureTest,
                         ::testing::Values(NoPicture{"PictureNotUsed", kBlueId, "", false},
                                           NoPicture{"NoFacebookId", "", "1", false},
                                           NoPicture{"IdNotDigits", "../me", "1", false},
                                           NoPicture{"GraphHasNoPicture", "90000002", "1", true},
                                           NoPicture{"BytesThatAreNoPicture", kNoPictureId, "1", true},
                                           NoPicture{"AnHttpAddress", kHttpPictureId, "1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same id keeps its picture without asking again; another id loads its own, so the icon never
// shows the previous player's face.
TEST_F(PlayerIconTest, SameIdKeepsItsPictureAnotherLoadsItsOwn) {
    icon->setupData(Friend(kBlueId), IconMode::IconOnly, true);
    ASSERT_TRUE(PictureShown());
    icon->setupData(Friend(kBlueId), IconMode::IconOnly, true);
    Settle();
    EXPECT_EQ(GraphAsks(kBlueId), 1u);
    EXPECT_TRUE(icon->img_icon->gameObject()->activeSelf());

    icon->setupData(Friend(kRedId), IconMode::IconOnly, true);
    EXPECT_FALSE(icon->img_icon->gameObject()->activeSelf());
    ASSERT_TRUE(PictureShown());
    EXPECT_NE(icon->img_icon->sprite->name().find(kJpegPath), std::string::npos);
    EXPECT_EQ(icon->ShownFacebookId(), kRedId);
}

// A slow answer for the previous id arriving after the new one is dropped.
TEST_F(PlayerIconTest, ALatePictureOfTheLastIdIsDropped) {
    server.InjectFault({.kind = quill::test::FaultKind::Delay, .path = kPngPath, .delayMs = 400});
    icon->setupData(Friend(kBlueId), IconMode::IconOnly, true);
    ASSERT_TRUE(StepUntil([&] { return !server.Requests(kPngPath).empty(); }));
    icon->setupData(Friend(kRedId), IconMode::IconOnly, true);
    ASSERT_TRUE(PictureShown());
    ASSERT_TRUE(StepUntil([&] { return server.Requests(kPngPath)[0].replyStatus != 0; }));
    Settle();
    EXPECT_NE(icon->img_icon->sprite->name().find(kJpegPath), std::string::npos);
}

struct ModeCase {
    IconMode mode;
    bool name;
    bool gift;
};

class PlayerIconModeTest : public PlayerIconTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlayerIconModeTest, ShowsTheModesParts) {
    icon->setupData(Friend(kBlueId, ""), GetParam().mode, true);
    EXPECT_EQ(icon->txt_name->gameObject()->activeSelf(), GetParam().name);
    EXPECT_EQ(icon->btn_gift->gameObject()->activeSelf(), GetParam().gift);
    EXPECT_EQ(icon->Mode(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerIconModeTest,
                         ::testing::Values(ModeCase{IconMode::Normal, true, true}, ModeCase{IconMode::IconOnly, false, false},
                                           ModeCase{IconMode::IconWithGift, false, true}, ModeCase{IconMode::IconWithName, true, false}));

// A tap on the face opens the player's detail popup after its delay; with a handler installed the
// handler runs instead; with taps off nothing happens.
TEST_F(PlayerIconTest, TapsOnTheFace) {
    auto record = Friend(kBlueId, "");
    icon->setupData(record, IconMode::Normal, true);
    Step();
    ASSERT_TRUE(quill::ui::Tap(*icon->btn_fd.Get()));
    Step();
    EXPECT_EQ(FaceState(), "OnClick");
    EXPECT_TRUE(requests->asked.empty());  // not before the delay
    ASSERT_TRUE(StepUntil([&] { return !requests->asked.empty(); }, 60));
    EXPECT_EQ(requests->asked[0].first, PopUpUIType::FriendDetail);
    EXPECT_EQ(requests->asked[0].second, record);

    int handled = 0;
    icon->onIconClicked = [&handled] { ++handled; };
    ASSERT_TRUE(quill::ui::Tap(*icon->btn_fd.Get()));
    Settle();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(requests->asked.size(), 1u);

    icon->setupData(record, IconMode::Normal, false);
    quill::ui::Tap(*icon->btn_fd.Get());
    quill::ui::Tap(*icon->btn_gift.Get());
    Settle();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(server.Requests(Path("slot/api/player/friend/" + kBlueId + "/gift/")).size(), 0u);
}

// A gift that fails leaves the button waiting; tapped again it is sent, shows "Sent Gift" and
// sends nothing more.
TEST_F(PlayerIconTest, AGiftFailsThenIsSentOnce) {
    LogIn();
    apiMgr->_apiMethods._APIPostCreateFriendGift = AddTemplate<Quillamor::API::APIPostCreateFriendGift>();
    const std::string giftPath = Path("slot/api/player/friend/90000001/gift/");
    auto fiona = Friend("90000001", "");
    icon->setupData(fiona, IconMode::Normal, true);
    Step();
    EXPECT_EQ(GiftState(), "Attact");

    server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = giftPath, .times = 3});
    ASSERT_TRUE(quill::ui::Tap(*icon->btn_gift.Get()));
    ASSERT_TRUE(StepUntil([&] { return log.Text().find("Send Gift: \n") != std::string::npos; })) << log.Text();
    Settle();
    EXPECT_FALSE(fiona->isSentGift());
    EXPECT_EQ(GiftState(), "Attact");

    server.ClearFaults();
    ASSERT_TRUE(quill::ui::Tap(*icon->btn_gift.Get()));
    ASSERT_TRUE(StepUntil([&] { return fiona->isSentGift(); })) << log.Text();
    Step();
    EXPECT_EQ(GiftState(), "Sent Gift");
    EXPECT_EQ(server.Requests(giftPath).back().replyStatus, 200);
    const size_t sent = server.Requests(giftPath).size();
    quill::ui::Tap(*icon->btn_gift.Get());
    Settle();
    EXPECT_EQ(server.Requests(giftPath).size(), sent);
}

}  // namespace
}  // namespace Quillamor::Widgets::Testing
