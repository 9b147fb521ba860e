#include "features/store/store_slot_button.h"

#include "features/store/my_iap_button.h"
#include "features/store/store_slot.h"

namespace Quillamor::Events {

void StoreSlotButton::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_bufferIndex", _bufferIndex);
    v("_slotBgImg", _slotBgImg);
    v("_bestValueImg", _bestValueImg);
    v("_hotSellImg", _hotSellImg);
    v("iapBtn", iapBtn);
}

void StoreSlotButton::InitSlot(int32_t index, bool isHotSelling, bool isAdminChoice,
                               const Quillamor::API::GameProductReply::IAPInfo& product) {
    _bufferIndex = index;
    if (_slotBgImg) _slotBgImg->SetColor({1, 1, 1, 1});
    Quillamor::UIs::ShowBadge(_hotSellImg, isHotSelling);
    Quillamor::UIs::ShowBadge(_bestValueImg, isAdminChoice);
    if (iapBtn) iapBtn->Init(product);
}

}  // namespace Quillamor::Events
