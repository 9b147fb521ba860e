#pragma once

#include "core/popups/generic_ui_popup.h"
#include "platform/engine/method_table.h"
#include "slot_room/popups/data_ui_popup_free_spin_result.h"
#include "slot_room/popups/ui_popup_win_effect_animating_text.h"

namespace Quillamor::UIs {

// What a series of free spins won: the total counts up over 1.5 s while coins of that amount fly
// to the balance, and the popup closes itself by name after 4.5 s.
class UIPopupFreeSpinResult : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFreeSpinResult> {
    QUILL_COMPONENT(UIPopupFreeSpinResult)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFreeSpinResult>;

public:
    static constexpr float kCountSeconds = 1.5f;
    static constexpr float kCloseSeconds = 4.5f;

    quill::engine::Ref<UIPopupWinEffect_AnimatingText> _payAmountTxt;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFreeSpinResult> data) override;

    void Fields(quill::engine::FieldVisitor& v) override {
        Base::Fields(v);
        v("_payAmountTxt", _payAmountTxt);
    }

    QUILL_METHODS(UIPopupFreeSpinResult, Base, {"OnExit", quill::engine::MethodTable::Bind(&UIPopupFreeSpinResult::OnExit)})
};

}  // namespace Quillamor::UIs
