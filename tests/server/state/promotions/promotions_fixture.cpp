#include "tests/server/state/promotions/promotions_fixture.h"

#include "core/framework/provided.h"
#include "server/state/store_objects.h"

namespace Quillamor::Mgrs::Testing {

void PromotionNeighbours::Awake() { Quillamor::Frameworks::Provide<IUIPopupFactory>(this); }

Quillamor::UIs::UIPopupBase* PromotionNeighbours::CreatePopup(UIMgr_UIPopupHandler&, PopUpUIType popupUIType, CB,
                                                              std::shared_ptr<Quillamor::Data::DataNode> data) {
    EXPECT_EQ(popupUIType, PopUpUIType::Promotion);
    auto record = std::dynamic_pointer_cast<DataUIPopupPromotion>(data);
    EXPECT_NE(record, nullptr);
    if (record != nullptr) opened.push_back(std::move(record));
    return nullptr;
}

void BannerCarousel::Init(const Promotions& promotions) {
    std::vector<std::string>& ids = lists.emplace_back();
    for (const auto& promotion : promotions) ids.push_back(promotion->promotionId);
}

PromotionInfo Promotion(const std::string& id) {
    PromotionInfo promotion;
    promotion.promotionId = id;
    promotion.promotionName = "Promo " + id;
    promotion.havePopUp = "true";
    promotion.haveBanner = "false";
    return promotion;
}

std::shared_ptr<PromotionReply> Reply(std::vector<PromotionInfo> promotions) {
    auto reply = std::make_shared<PromotionReply>();
    reply->promotion = std::move(promotions);
    return reply;
}

void PromotionsTest::SetUp() {
    APITest::SetUp();
    mgr = BuildPromotionMgr(world);
    banners = world.CreateObject("LobbyAdBanner")->AddComponent<BannerCarousel>();
    mgr->_adBannerHandler = banners;
    neighbours = world.CreateObject("Neighbours")->AddComponent<PromotionNeighbours>();
    Step();  // the managers' first frame
    log.Clear();
}

void PromotionsTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) APITest::Step();
}

std::vector<std::string> PromotionsTest::TakeOpened() {
    std::vector<std::string> ids;
    for (const auto& record : neighbours->opened) ids.push_back(record->info->promotionId + (record->isAutoRun ? " auto" : " banner"));
    if (!neighbours->opened.empty()) last = neighbours->opened.back();
    neighbours->opened.clear();
    return ids;
}

DataUIPopupPromotion& PromotionsTest::Last() { return *last; }

}  // namespace Quillamor::Mgrs::Testing
