#pragma once

#include <string>

#include "features/store/store_slot_button.h"
#include "platform/ui/text.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::UIs {
class UIPopupStore_VipTab;
}

namespace Quillamor::Events {

// A VIP-point product of the store's VIP tab: its amount, badges and purchase button. Its tap
// does only what every game button does.
class EventUIPopupStore_VIPItemSelectBtn : public StoreSlotButton {
    QUILL_COMPONENT(EventUIPopupStore_VIPItemSelectBtn)
public:
    struct Data {
        int32_t _vipIndex = 0;
        std::string _vipAmount;
        std::string _vipPrice;
        bool _isAdminChoice = false;
        bool _isHotSelling = false;
    };

    quill::engine::Ref<Quillamor::UIs::UIPopupStore_VipTab> _vipTabPopupUI;
    quill::engine::Ref<quill::ui::Text> _vipPtAmtTxt;
    bool _isUsing = false;  // not used
    Data _cashedData;

    // The amount of a product's name: "1,000 VIP Point" gives "1,000" (lower-cased, blanks and
    // every "vippoint" taken out).
    static std::string VipAmountOf(const std::string& productName);

    void Init(const Data& data, const Quillamor::API::GameProductReply::IAPInfo& product);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
