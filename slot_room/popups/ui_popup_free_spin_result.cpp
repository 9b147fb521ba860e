#include "slot_room/popups/ui_popup_free_spin_result.h"

#include "slot_room/popups/room_popup_effects.h"

namespace Quillamor::UIs {

void UIPopupFreeSpinResult::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFreeSpinResult> data) {
    Base::OnEnter(std::move(data));
    const quill::data::Decimal total = Data() ? Data()->_curTotalFreeSpinReward : quill::data::Decimal{};
    if (_payAmountTxt) _payAmountTxt->Init(total, kCountSeconds);
    RoomPopups::FlyCoins(total);
    Invoke("OnExit", kCloseSeconds);
}

}  // namespace Quillamor::UIs
