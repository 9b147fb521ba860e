#include "tests/server/state/player/player_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

template <class T>
T* Widget(quill::engine::GameObject* parent, const char* name) {
    return parent->world().CreateObject(name, parent)->AddComponent<T>();
}

}  // namespace

void FilledTopBar::Awake() {
    quill::engine::GameObject* bar = gameObject();
    coin = Widget<CountingTextDouble>(bar, "Coin");
    name = Widget<quill::ui::Text>(bar, "Name");
    icon = Widget<PlayerIconDouble>(bar, "Icon");
    inboxContainer = bar->world().CreateObject("InboxBadge", bar);
    // The count is a child of its container, not of the bar, so the tests can check the active
    // flag of each separately.
    inbox = Widget<CountingTextDouble>(inboxContainer, "InboxCount");
    lvBar = Widget<ProgressBarDouble>(bar, "LvBar");
    vipBar = Widget<ProgressBarDouble>(bar, "VIPBar");
    piggy = Widget<quill::ui::Image>(bar, "Piggy");
    level = Widget<CountingTextDouble>(bar, "Level");
    vip = Widget<quill::ui::Image>(bar, "VIP");
}

void FilledBottomBar::Awake() {
    missionsContainer = world().CreateObject("MissionBadge", gameObject());
    missions = Widget<CountingTextDouble>(missionsContainer, "MissionCount");
}

// Runs while `facebookSdk` is being constructed, before SetUp, so it may use base members such as
// `server` but none of the members declared after the SDK.
quill::sdk::LocalSdkSettings PlayerStoresTest::GraphSettings() const {
    quill::sdk::LocalSdkSettings settings;
    settings.facebook.graphBaseUrl = server.BaseUrl() + "/graph";
    settings.facebook.caFile = quill::test::StandInServer::CaFile();
    return settings;
}

void PlayerStoresTest::SetUp() {
    PlayerRequestTest::SetUp();
    auto* players = playerMgr->gameObject();
    playerMgr->_playerLevelUpHandler = players->AddComponent<PlayerMgr_PlayerLevelUpHandler>();
    playerMgr->_playerRedeemGiftResultHandler = players->AddComponent<PlayerMgr_PlayerRedeemGiftResultHandler>();
    apiMgr->_apiMethods._APIGetFriendInfo = AddTemplate<Quillamor::API::APIGetFriendProfile>();
    info = playerMgr->_playerInfoHandler.Get();
    AddOverlay();
    effects = world.CreateObject("LobbyEffects")->AddComponent<LobbyEffectsDouble>();
    facebook = world.CreateObject("FacebookMgr")->AddComponent<FacebookDouble>();
    facebook->sdk = &facebookSdk.facebook();
    facebookSdk.facebook().Init({}, {});
    ASSERT_TRUE(StepUntil([&] { return facebookSdk.facebook().IsInitialized(); }));
}

void PlayerStoresTest::AddOverlay() {
    auto* overlay = world.CreateObject("OverlayBar")->AddComponent<FilledOverlayBar>();
    overlay->topBar = world.CreateObject("TopBar", overlay->gameObject())->AddComponent<FilledTopBar>();
    overlay->bottomBar = world.CreateObject("BottomBar", overlay->gameObject())->AddComponent<FilledBottomBar>();
    topBar = overlay->topBar;
    bottomBar = overlay->bottomBar;
    // From here on the UI view handler's overlay refreshes reach these bars.
    uiMgr->_uiViewHandler->_uiContainer._overlayBarUI = overlay;
}

void PlayerStoresTest::Serve(std::string_view subPath, const std::string& body) {
    server.InjectFault(quill::test::Fault{.kind = quill::test::FaultKind::Body, .path = Path(subPath), .body = body});
}

std::shared_ptr<PlayerData> PlayerStoresTest::Fetch(const std::string& record) {
    Serve("slot/api/player/", record);
    TemplateIn<Quillamor::API::APIGetPlayerInfo>(&APIMgr::APIMethod::_apiGetPlayerInfo)->_needUpdateUI = true;
    auto outcome = Call<Quillamor::API::APIGetPlayerInfo>(&APIMgr::APIMethod::_apiGetPlayerInfo);
    EXPECT_EQ(outcome->success, 1) << log.Text();
    return info->_playerInfo;
}

std::string PlayerStoresTest::Chips(const char* subCode, const std::string& amount) {
    return std::string(R"({"typeCode":"CHIP","typeSubCode":")") + subCode + R"(","amount":")" + amount + R"("})";
}

std::shared_ptr<PlayerData> PlayerStoresTest::FetchChips(std::optional<std::string> gift, std::optional<std::string> paid) {
    // The gem entry keeps the list from being empty, so each chip entry can simply start with a
    // comma: a gift of "10" and no paid chips gives the gem, then GIFT_CHIP.
    std::string assets = R"({"typeCode":"GEM","typeSubCode":"","amount":"7"})";
    if (gift) assets += "," + Chips("GIFT_CHIP", *gift);
    if (paid) assets += "," + Chips("PAID_CHIP", *paid);
    return Fetch(R"({"success":"true","nickname":"Chip","assets":[)" + assets + "]}");
}

}  // namespace Quillamor::Mgrs::Testing
