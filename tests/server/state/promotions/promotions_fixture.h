#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ties/ui_popup_factory.h"
#include "server/state/data_ui_popup_promotion.h"
#include "server/state/promotion_mgr.h"
#include "server/ties/lobby_ad_banner.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Mgrs::Testing {

using PromotionInfo = Quillamor::API::PromotionInfoReply::PromotionInfo;
using PromotionReply = Quillamor::API::PromotionInfoReply::ResponseData;
using Quillamor::Data::UIPopups::DataUIPopupPromotion;

// What the popups and the lobby would be: every promotion popup asked for is noted (and opens
// nothing, so the next request may open at once), every banner list handed over is kept.
class PromotionNeighbours : public quill::engine::Component, public IUIPopupFactory {
    QUILL_COMPONENT(PromotionNeighbours)
public:
    std::vector<std::shared_ptr<DataUIPopupPromotion>> opened;

    void Awake() override;
    Quillamor::UIs::UIPopupBase* CreatePopup(UIMgr_UIPopupHandler& handler, PopUpUIType popupUIType, CB closePopupCB,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

class BannerCarousel : public Quillamor::UIs::LobbyAdBanner {
    QUILL_COMPONENT(BannerCarousel)
public:
    std::vector<std::vector<std::string>> lists;  // the ids of each list handed over
    void Init(const Promotions& promotions) override;
};

// A promotion with a popup that opens by itself, no banner and no files.
PromotionInfo Promotion(const std::string& id);
std::shared_ptr<PromotionReply> Reply(std::vector<PromotionInfo> promotions);

// The request scene with the promotion manager, its banner carousel and the popup double.
class PromotionsTest : public Quillamor::API::Testing::APITest {
protected:
    PromotionMgr* mgr = nullptr;
    BannerCarousel* banners = nullptr;
    PromotionNeighbours* neighbours = nullptr;

    void SetUp() override;
    void Step(int frames = 1);
    // The promotions asked for since the last call, as "<id> auto" or "<id> banner".
    std::vector<std::string> TakeOpened();
    // The record of the last promotion popup asked for.
    DataUIPopupPromotion& Last();

private:
    std::shared_ptr<DataUIPopupPromotion> last;
};

}  // namespace Quillamor::Mgrs::Testing
