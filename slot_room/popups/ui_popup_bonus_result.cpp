#include "slot_room/popups/ui_popup_bonus_result.h"

#include "slot_room/bet/slot_mgr.h"
#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"

namespace Quillamor::UIs {

void UIPopupBonusResult::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusResult> data) {
    Base::OnEnter(std::move(data));
    if (_payAmountTxt) _payAmountTxt->Init(Data() ? Data()->_curTotalBonusReward : quill::data::Decimal{}, kCountSeconds);
    Invoke("CustomOnExit", kCloseSeconds);
}

void UIPopupBonusResult::CustomOnExit() {
    if (auto* room = Quillamor::Mgrs::SlotMgr::Interaction()) room->isShowingWinEffect = false;
    OnExit();
}

}  // namespace Quillamor::UIs
