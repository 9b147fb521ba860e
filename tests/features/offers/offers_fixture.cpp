#include "tests/features/offers/offers_fixture.h"

#include "core/framework/provided.h"
#include "core/popups/content_template.h"
#include "features/offers/register_offers_components.h"
#include "features/store/register_store_components.h"
#include "features/wheel/register_wheel_components.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/social/api_post_fb_friend_invite.h"
#include "server/session/identity_sdks.h"
#include "server/session/session_objects.h"

namespace Quillamor::Offers::Testing {

using namespace Quillamor::Mgrs;

void RecordingFactory::Awake() { Quillamor::Frameworks::Provide<IUIPopupFactory>(this); }

void OffersTest::SetUp() {
    PurchaseFlowTest::SetUp();
    Quillamor::UIs::RegisterStoreComponents(world);
    Quillamor::UIs::RegisterWheelComponents(world);
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    Quillamor::UIs::RegisterOfferComponents(world);
    piggyTemplate = LoadContentTemplate(world, "UIPopupPiggyBank", "popups/UIPopupPiggyBank.template.json");
    revivalTemplate = LoadContentTemplate(world, "UIPopupRevivalPackage", "popups/UIPopupRevivalPackage.template.json");
    promotionTemplate = LoadContentTemplate(world, "UIPopupPromotion", "popups/UIPopupPromotion.template.json");
    ASSERT_TRUE(piggyTemplate && revivalTemplate && promotionTemplate) << log.Text();
    factory = uiMgr->gameObject()->AddComponent<RecordingFactory>();
    promotions = world.CreateObject("PromotionMgr")->AddComponent<PromotionMgr>();
    apiMgr->_apiMethods._apiFacebookFriendInvite = AddTemplate<Quillamor::API::APIPostFBFriendInvite>();
    StartPurchasing();
    IdentitySdks::Of(world).Use(&sdk->facebook());
    BuildSessionMgrs(world);
    facebook = FacebookMgr::instance();
    ASSERT_TRUE(StepUntil([&] { return sdk->facebook().IsInitialized(); })) << log.Text();
}

void OffersTest::TearDown() {
    IdentitySdks::Of(world).Clear();
    PurchaseFlowTest::TearDown();
}

std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPiggyBank> OffersTest::PiggyRecord(std::string player, std::string max) {
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupPiggyBank>();
    record->_piggyBankInfo = std::make_shared<Quillamor::API::PiggyBankReply::ResponseData>();
    record->_piggyBankInfo->chipAmount = "250000";
    record->_piggyBankInfo->vpAmount = "50";
    record->_playerPiggyBankAmt = std::move(player);
    record->_maxPiggyBankAmt = std::move(max);
    return record;
}

std::shared_ptr<Quillamor::API::PromotionInfoReply::PromotionInfo> OffersTest::Promotion(std::string type, std::string code,
                                                                                         std::string productId) {
    auto info = std::make_shared<Quillamor::API::PromotionInfoReply::PromotionInfo>();
    info->promotionId = "9" + type + code;
    info->promotionTypeCode = std::move(type);
    info->redirectPageCode = std::move(code);
    info->detail.productId = std::move(productId);
    info->urlFiles.popUpBgImg = "slot/files/promotion/welcome_popup_bg.jpg";
    info->buttonText = "Get it";
    info->buttonTextColor = "FFFFFF";
    return info;
}

Quillamor::UIs::UIPopupPromotion* OffersTest::OpenPromotion(std::shared_ptr<Quillamor::API::PromotionInfoReply::PromotionInfo> info,
                                                            std::shared_ptr<Ends> ends) {
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupPromotion>();
    record->info = std::move(info);
    record->isAutoRun = true;
    record->OnPromotionFinished += [ends](auto, bool) { ++ends->finished; };
    record->OnPromotionIgnored += [ends](auto, bool) { ++ends->ignored; };
    record->_confirmDelegate += [ends] { ++ends->closed; };
    return Open<Quillamor::UIs::UIPopupPromotion>(promotionTemplate, record);
}

bool OffersTest::Tap(quill::engine::GameObject& object) {
    auto* button = object.GetComponent<quill::ui::Button>();
    return button != nullptr && quill::ui::Tap(*button);
}

}  // namespace Quillamor::Offers::Testing
