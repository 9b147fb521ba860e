#pragma once

#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "platform/engine/method_table.h"
#include "slot_room/popups/data_ui_popup_bonus_result.h"
#include "slot_room/popups/ui_popup_win_effect_animating_text.h"

namespace Quillamor::UIs {

// What the bonus game won, the server's total: it counts up over 1.5 s; 4.5 s after opening the
// popup clears the room's "showing the win effect" flag and closes.
class UIPopupBonusResult : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusResult> {
    QUILL_COMPONENT(UIPopupBonusResult)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupBonusResult>;

public:
    static constexpr float kCountSeconds = 1.5f;
    static constexpr float kCloseSeconds = 4.5f;

    quill::engine::Ref<UIPopupWinEffect_AnimatingText> _payAmountTxt;
    std::vector<quill::engine::ObjectRef> _winEffectObjs;  // set in the template, not switched here

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupBonusResult> data) override;
    void CustomOnExit();

    void Fields(quill::engine::FieldVisitor& v) override {
        Base::Fields(v);
        v("_payAmountTxt", _payAmountTxt);
        v("_winEffectObjs", _winEffectObjs);
    }

    QUILL_METHODS(UIPopupBonusResult, Base,
                  {"CustomOnExit", quill::engine::MethodTable::Bind(&UIPopupBonusResult::CustomOnExit)})
};

}  // namespace Quillamor::UIs
