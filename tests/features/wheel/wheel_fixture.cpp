#include "tests/features/wheel/wheel_fixture.h"

#include <cmath>

#include "core/popups/content_template.h"
#include "core/popups/instantiate_popup.h"
#include "features/store/register_store_components.h"
#include "features/wheel/register_wheel_components.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/player/api_get_player_inbox.h"
#include "server/requests/social/api_put_redeem.h"
#include "server/requests/social/api_put_redeem_spin_progress_gift.h"
#include "server/state/game_mgr.h"
#include "tests/support/screenshot.h"

namespace Quillamor::Wheel::Testing {

using namespace Quillamor::Mgrs;
using namespace Quillamor::API;

void WheelTest::SetUp() {
    PurchaseFlowTest::SetUp();
    Quillamor::UIs::RegisterStoreComponents(world);
    Quillamor::UIs::RegisterWheelComponents(world);
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    wheelTemplate = LoadContentTemplate(world, "UIPopupWheel", "popups/UIPopupWheel.template.json");
    ASSERT_NE(wheelTemplate, nullptr) << log.Text();
    auto* players = PlayerMgr::instance()->gameObject();
    PlayerMgr::instance()->_playerInboxHandler = inbox = players->AddComponent<PlayerMgr_PlayerInboxHandler>();
    auto* rooms = GameMgr::instance()->gameObject()->AddComponent<GameMgr_AllCasinoNRoomHandler>();
    rooms->_selectedRoomId = "101";
    GameMgr::instance()->_allCasinoNRoomHandler = rooms;
    auto& m = apiMgr->_apiMethods;
    m._apiPutRedeem = AddTemplate<APIPutRedeem>();
    m._apiGetPlayerInbox = AddTemplate<APIGetPlayerInbox>();
    m._apiPutRedeemSpinProgressGift = AddTemplate<APIPutRedeemSpinProgressGift>();
    StartPurchasing();
    ServerChips();  // the player record in the store
}

void WheelTest::ServeFreeSpins(int spins, const std::string& sortKey) {
    quill::test::StandInServer::PlayerStateChange change{.freeWheels = spins};
    if (!sortKey.empty()) change.freeWheelSortKey = sortKey;
    server.ChangePlayerState("1001", change);
    FetchPlayerInbox();
    ServerChips();
}

void WheelTest::FetchPlayerInbox() {
    auto outcome = Record(false);
    APIGetPlayerInbox::PrepareAPI(APIGetPlayerInbox::Template(apiMgr->_apiMethods._apiGetPlayerInbox), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
    ASSERT_EQ(outcome->success, 1) << log.Text();
}

std::shared_ptr<WheelTest::WheelRecord> WheelTest::FreeRecord() {
    auto record = std::make_shared<WheelRecord>();
    if (inbox->_inboxInfo && inbox->_inboxInfo->roulette)
        record->_rouletteInfo = std::shared_ptr<PlayerInboxReply::Roulette>(inbox->_inboxInfo, &*inbox->_inboxInfo->roulette);
    record->_playerInfo = playerInfo->_playerInfo;
    record->mode = Mode::Free;
    if (catalogue->_gameProduct && !catalogue->_gameProduct->dbUpRoulette.empty())
        record->iAPInfo = std::shared_ptr<GameProductReply::IAPInfo>(catalogue->_gameProduct, &catalogue->_gameProduct->dbUpRoulette.front());
    return record;
}

std::shared_ptr<WheelTest::WheelRecord> WheelTest::EventRecord(const std::string& sortKey, const std::string& giftId) {
    auto record = std::make_shared<WheelRecord>();
    record->mode = Mode::Event;
    record->roulettePromotionDetail = std::make_shared<PromotionInfoReply::PromotionBasicDetail>();
    record->roulettePromotionDetail->sortKey = sortKey;
    if (!giftId.empty()) record->roulettePromotionDetail->playerGiftId.push_back(giftId);
    return record;
}

std::shared_ptr<WheelTest::WheelRecord> WheelTest::ProgressBarRecord() {
    server.SetSpinProgress("1001", 100);  // the server awards a wheel only for a full bar
    auto outcome = Record(false);
    APIPutRedeemSpinProgressGift::PrepareAPI(APIPutRedeemSpinProgressGift::Template(apiMgr->_apiMethods._apiPutRedeemSpinProgressGift),
                                             outcome->request);
    EXPECT_TRUE(StepUntil([&] { return outcome->successWithData + outcome->fail > 0; })) << log.Text();
    auto record = std::make_shared<WheelRecord>();
    record->mode = Mode::ProgressBarResult;
    record->progressBarRouletteData = std::dynamic_pointer_cast<PlayerInboxReply::RouletteList>(outcome->data);
    return record;
}

WheelTest::Wheel* WheelTest::Open(std::shared_ptr<WheelRecord> record, std::shared_ptr<Closes> closes) {
    auto* wheel = InstantiatePopup<Wheel>(wheelTemplate, popups->_popupUISystemHolder.Get());
    if (wheel == nullptr) return nullptr;
    record->_confirmDelegate += [closes] { ++closes->count; };
    // The room's theme look of a spin-progress wheel: here the event skin.
    if (record->mode == Mode::ProgressBarResult && !record->progressBarWheelRes.img_center) record->progressBarWheelRes = wheel->eventRes;
    wheel->OnEnter(std::move(record));
    Step();  // its buttons take taps from their first frame
    return wheel;
}

bool WheelTest::Tap(quill::engine::Component& button) {
    auto* engineButton = button.GetComponent<quill::ui::Button>();
    return engineButton != nullptr && quill::ui::Tap(*engineButton);
}

bool WheelTest::TapClose(Wheel& wheel) { return !wheel._confirmButtons.empty() && Tap(wheel._confirmButtons[0]); }

void WheelTest::StepSeconds(float seconds) {
    for (int frames = static_cast<int>(std::ceil(seconds * 60)); frames > 0; --frames) Step();
}

bool WheelTest::StepUntilStage(Wheel& wheel, Stage stage, float seconds) {
    quill::engine::Ref<Wheel> alive(&wheel);
    return StepUntil([&] { return !alive || alive->stage() == stage; }, static_cast<int>(seconds * 60)) && alive;
}

size_t WheelTest::Redeems() {
    size_t count = 0;
    for (const auto& request : server.Requests()) count += request.method == "PUT" && request.path.ends_with("/redeem/") ? 1 : 0;
    return count;
}

float WheelTest::CentreAngle(Wheel& wheel) {
    const float z = wheel._uiWheel._centerBgForRotation->gameObject()->transform().localEulerAngles.z;
    const float within = std::fmod(z, 360.0f);
    return within < 0 ? within + 360.0f : within;
}

std::string WheelTest::Shown(Quillamor::Mgrs::CountingNumberText* text) {
    auto* counting = dynamic_cast<UIElement_CountingText*>(text);
    return counting != nullptr && counting->_countingTxt ? counting->_countingTxt->text : "";
}

void WheelTest::SaveFrame(const char* name) {
    quill::render::FontLibrary fonts;
    quill::test::SaveScreenshot(quill::render::RenderScreen(world, fonts), name);
}

}  // namespace Quillamor::Wheel::Testing
