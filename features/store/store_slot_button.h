#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/ui/image.h"
#include "server/records/game_product_reply.h"

class MyIAPButton;

namespace Quillamor::Events {

// What a booster slot and a VIP item of the store share: their place in the list, a background
// tinted white when built, the hot-sale and best-value badges and the product's purchase button.
class StoreSlotButton : public EventGameButton {
public:
    int32_t _bufferIndex = 0;
    quill::engine::Ref<quill::ui::Image> _slotBgImg;
    quill::engine::Ref<quill::ui::Image> _bestValueImg;
    quill::engine::Ref<quill::ui::Image> _hotSellImg;
    quill::engine::Ref<MyIAPButton> iapBtn;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void InitSlot(int32_t index, bool isHotSelling, bool isAdminChoice, const Quillamor::API::GameProductReply::IAPInfo& product);
};

}  // namespace Quillamor::Events
