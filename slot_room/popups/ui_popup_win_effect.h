#pragma once

#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "platform/engine/method_table.h"
#include "slot_room/popups/data_ui_popup_win_effect.h"
#include "slot_room/popups/ui_popup_win_effect_animating_text.h"

namespace Quillamor::UIs {

// The big-win effect over the reels: the amount counts up over 1.5 s, the effect of its level
// shows with its coin and sheet effects and the big-win sound, and the popup closes itself by name
// 4.5 s after opening. A level outside the effect objects is logged and shows no effect.
class UIPopupWinEffect : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupWinEffect> {
    QUILL_COMPONENT(UIPopupWinEffect)
    using Base = GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupWinEffect>;

public:
    static constexpr float kCountSeconds = 1.5f;
    static constexpr float kCloseSeconds = 4.5f;

    quill::engine::Ref<UIPopupWinEffect_AnimatingText> _payAmountTxt;
    std::vector<quill::engine::ObjectRef> _winEffectObjs;  // level n at position n - 1
    std::vector<quill::engine::ObjectRef> _sheetEffects;
    std::vector<quill::engine::ObjectRef> _coinEffects;  // at least three

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupWinEffect> data) override;
    // Clears the room's "showing the win effect" flag, then closes.
    void OnExit() override;

    void Fields(quill::engine::FieldVisitor& v) override;

    QUILL_METHODS(UIPopupWinEffect, Base, {"OnExit", quill::engine::MethodTable::Bind(&UIPopupWinEffect::OnExit)})

private:
    void ShowEffectLevel(int32_t level);
};

// Switches the object at `index` of `objects`; an index past the list is logged under `what`.
void SwitchEffect(const std::vector<quill::engine::ObjectRef>& objects, size_t index, bool isOn, const char* what);

}  // namespace Quillamor::UIs
