#include "tests/features/boosters/props_popup_fixture.h"

#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "features/boosters/register_boosters_components.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_used_asset.h"
#include "server/requests/player/api_post_create_player_used_asset.h"
#include "server/requests/player/api_put_cancel_player_used_asset.h"
#include "server/state/countdown_clocks.h"

namespace Quillamor::Boosters::Testing {

using namespace Quillamor::Mgrs;
using namespace Quillamor::API;

namespace {

constexpr const char* kExpCodes[] = {"EXPITEM01", "EXPITEM02", "EXPITEM03"};
constexpr const char* kRewardCodes[] = {"REWARDITEM01", "REWARDITEM02", "REWARDITEM03"};

}  // namespace

void PropsPopupTest::SetUp() {
    APITest::SetUp();
    Quillamor::UIs::RegisterBoosterComponents(world);
    CountdownClocks::Of(world).Use({}, [this] { return localNow; });
    auto* players = world.CreateObject("PlayerMgr");
    auto* playerMgr = players->AddComponent<PlayerMgr>();
    playerMgr->_playerInfoHandler = playerInfo = players->AddComponent<PlayerMgr_PlayerInfoHandler>();
    playerMgr->_playerUsedAssetHandler = usedAssets = players->AddComponent<PlayerMgr_PlayerUsedAssetHandler>();
    auto* game = world.CreateObject("GameMgr");
    game->AddComponent<GameMgr>()->_gameProductHandler = catalogue = game->AddComponent<GameMgr_GameProductHandler>();
    auto& m = apiMgr->_apiMethods;
    m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
    m._apiGetGameProduct = AddTemplate<APIGetGameProduct>();
    m._apiGetPlayerUsedAsset = AddTemplate<APIGetPlayerUsedAsset>();
    m._apiPostCreatePlayerUsedAsset = AddTemplate<APIPostCreatePlayerUsedAsset>();
    m._apiPutCancelPlayerUsedAsset = AddTemplate<APIPutCancelPlayerUsedAsset>();
    LogIn();
    server.ClearBoosters(kPlayerId);
    for (const char* code : kExpCodes) server.SetBoosterLength(code, 1800);
    for (const char* code : kRewardCodes) {
        server.SetBoosterLength(code, 900);
        server.SetHolding(kPlayerId, code, 0);
    }
    auto outcome = Record(false);
    APIGetGameProduct::PrepareAPI(APIGetGameProduct::Template(m._apiGetGameProduct), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
    ASSERT_EQ(outcome->success, 1) << log.Text();
}

void PropsPopupTest::HoldExp(const std::vector<int>& amounts) {
    for (size_t i = 0; i < amounts.size(); ++i) server.SetHolding(kPlayerId, kExpCodes[i], amounts[i]);
}

void PropsPopupTest::StartAtServer(const std::string& assetTypeCode) {
    APIPostCreatePlayerUsedAsset::Template(apiMgr->_apiMethods._apiPostCreatePlayerUsedAsset)->_usedAssetTypeCode = assetTypeCode;
    auto outcome = Record(false);
    APIPostCreatePlayerUsedAsset::PrepareAPI(APIPostCreatePlayerUsedAsset::Template(apiMgr->_apiMethods._apiPostCreatePlayerUsedAsset),
                                             outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
    ASSERT_EQ(outcome->success, 1) << log.Text();
}

void PropsPopupTest::RefreshStores() {
    auto info = Record(false);
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(apiMgr->_apiMethods._apiGetPlayerInfo), info->request);
    auto running = Record(false);
    APIGetPlayerUsedAsset::PrepareAPI(APIGetPlayerUsedAsset::Template(apiMgr->_apiMethods._apiGetPlayerUsedAsset), running->request);
    ASSERT_TRUE(StepUntil([&] { return info->success + info->fail > 0 && running->success + running->fail > 0; }));
    ASSERT_EQ(info->success + running->success, 2) << log.Text();
}

void PropsPopupTest::OpenPopup() {
    auto description = LoadContentTemplate(world, "UIPopupProps", "popups/UIPopupProps.template.json");
    ASSERT_NE(description, nullptr) << log.Text();
    popup = InstantiatePopup<Popup>(description, popups->_popupUISystemHolder.Get());
    ASSERT_TRUE(popup);
    popup->OnEnter(std::make_shared<Quillamor::Data::UIPopups::DataUIPopupProps>());
    Step();  // buttons take taps from their first frame
}

std::vector<PropsPopupTest::Slot*> PropsPopupTest::Slots(Kind kind) const {
    std::vector<Slot*> slots;
    for (const auto& slot : kind == Kind::ExpBuff ? popup->_expSlotInstances : popup->_rewardSlotInstances) slots.push_back(slot.Get());
    return slots;
}

bool PropsPopupTest::Tap(const quill::engine::Component& on) {
    auto* button = on.gameObject()->GetComponent<quill::ui::Button>();
    return button != nullptr && quill::ui::Tap(*button);
}

bool PropsPopupTest::UseAndWait(int index, int frames) {
    const size_t callbacks = log.Count("OnClickUseBtnCB");
    if (!Tap(*Slots(popup->_curPopupUIPropsType).at(static_cast<size_t>(index))->_useButton.Get())) return false;
    const bool called = StepUntil([&] { return log.Count("OnClickUseBtnCB") > callbacks; }, frames);
    Step();  // the slots of before go at the end of the frame
    return called;
}

void PropsPopupTest::Advance(int64_t ms) {
    localNow += ms;
    Step();
}

std::string PropsPopupTest::CodeAt(Kind kind, int index) const {
    return (kind == Kind::ExpBuff ? kExpCodes : kRewardCodes)[index];
}

}  // namespace Quillamor::Boosters::Testing
