#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popups/instantiate_popup.h"
#include "core/popups/pop_up_ui_type.h"
#include "core/ties/ui_popup_factory.h"
#include "features/offers/ui_popup_piggy_bank.h"
#include "features/offers/ui_popup_promotion.h"
#include "features/offers/ui_popup_revival_package.h"
#include "platform/engine/template.h"
#include "server/session/facebook_mgr.h"
#include "server/state/promotion_mgr.h"
#include "tests/features/store/purchase_flow_fixture.h"

namespace Quillamor::Offers::Testing {

// What the popup handler asked the factory for.
struct FactoryRequest {
    Quillamor::Mgrs::PopUpUIType type;
    CB close;
    std::shared_ptr<Quillamor::Data::DataNode> data;
};

// Stands for the game's factory: records each request and opens nothing, so a test sees which
// popup a promotion leads to and can close it (the wheel's exit) through its close callback.
class RecordingFactory : public quill::engine::Component, public Quillamor::Mgrs::IUIPopupFactory {
    QUILL_COMPONENT(RecordingFactory)
public:
    std::vector<FactoryRequest> requests;
    Quillamor::UIs::UIPopupBase* CreatePopup(Quillamor::Mgrs::UIMgr_UIPopupHandler&, Quillamor::Mgrs::PopUpUIType type, CB close,
                                             std::shared_ptr<Quillamor::Data::DataNode> data) override {
        requests.push_back({type, std::move(close), std::move(data)});
        return nullptr;
    }

protected:
    void Awake() override;
};

// The purchase scene signed in at the stand-in server, with the offer popups' templates, the
// promotion store, the Facebook manager over the stand-in SDK and the recording factory; the
// store sells the server's catalogue.
class OffersTest : public Quillamor::Store::Testing::PurchaseFlowTest {
protected:
    std::shared_ptr<quill::engine::Template> piggyTemplate, revivalTemplate, promotionTemplate;
    Quillamor::Mgrs::PromotionMgr* promotions = nullptr;
    Quillamor::Mgrs::FacebookMgr* facebook = nullptr;
    RecordingFactory* factory = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Builds the popup from its template under the system holder and enters it with `record`.
    template <class Popup, class Record>
    Popup* Open(const std::shared_ptr<quill::engine::Template>& prefab, std::shared_ptr<Record> record) {
        auto* popup = Quillamor::Mgrs::InstantiatePopup<Popup>(prefab, popups->_popupUISystemHolder.Get());
        if (popup == nullptr) return nullptr;
        popup->OnEnter(std::move(record));
        Step();  // its buttons take taps from their first frame
        return popup;
    }
    // The player's stored piggy-bank record as the factory hands it over.
    std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPiggyBank> PiggyRecord(std::string player, std::string max);
    // A promotion record as the server sends one, of that type and redirect code, selling
    // `productId` when it is not empty.
    static std::shared_ptr<Quillamor::API::PromotionInfoReply::PromotionInfo> Promotion(std::string type, std::string code,
                                                                                        std::string productId = "");
    // How a promotion popup ended: the callbacks it ran and whether its caller heard the close.
    struct Ends {
        int finished = 0;
        int ignored = 0;
        int closed = 0;
    };
    Quillamor::UIs::UIPopupPromotion* OpenPromotion(std::shared_ptr<Quillamor::API::PromotionInfoReply::PromotionInfo> info,
                                                    std::shared_ptr<Ends> ends);
    // Taps an engine button through the input path.
    bool Tap(quill::engine::GameObject& object);
    bool IsOpen(const quill::engine::Ref<Quillamor::UIs::UIPopupBase>& popup) const { return static_cast<bool>(popup); }
    void SettleFrames(int frames = 10) {
        for (int i = 0; i < frames; ++i) Step();
    }
};

}  // namespace Quillamor::Offers::Testing
