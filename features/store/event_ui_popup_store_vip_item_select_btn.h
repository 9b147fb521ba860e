#pragma once

#include <string>

#include "core/buttons/event_game_button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/records/game_product_reply.h"

class MyIAPButton;

namespace Quillamor::UIs {
class UIPopupStore_VipTab;
}

namespace Quillamor::Events {

// A VIP-point product of the store's VIP tab: its amount, badges and purchase button. Its tap
// does only what every game button does.
class EventUIPopupStore_VIPItemSelectBtn : public EventGameButton {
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
    int32_t _bufferIndex = 0;
    quill::engine::Ref<quill::ui::Image> _slotBgImg;
    quill::engine::Ref<quill::ui::Text> _vipPtAmtTxt;
    quill::engine::Ref<quill::ui::Image> _bestValueImg;
    quill::engine::Ref<quill::ui::Image> _hotSellImg;
    bool _isUsing = false;  // not used
    Data _cashedData;
    quill::engine::Ref<MyIAPButton> iapBtn;

    // The amount of a product's name: "1,000 VIP Point" gives "1,000" (lower-cased, blanks and
    // every "vippoint" taken out).
    static std::string VipAmountOf(const std::string& productName);

    void Init(const Data& data, const Quillamor::API::GameProductReply::IAPInfo& product);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
