#include "slot_room/popups/ui_popup_bonus_game_option_btn_handler.h"

#include "platform/engine/game_object.h"
#include "slot_room/popups/event_ui_popup_bonus_game_pick_reward_option_btn.h"

namespace Quillamor::UIs {

using Quillamor::Events::EventUIPopupBonusGame_PickRewardOptionBtn;

void UIPopupBonusGame_OptionBtnHandler::OnEnable() {
    if (!_animator) _animator = GetComponent<quill::anim::Animator>();
    CollectButtons();
}

void UIPopupBonusGame_OptionBtnHandler::CollectButtons() {
    if (!_pickRewardOptionBtns.empty()) return;
    for (auto* button : gameObject()->GetComponentsInChildren<EventUIPopupBonusGame_PickRewardOptionBtn>(true))
        _pickRewardOptionBtns.emplace_back(button);
}

void UIPopupBonusGame_OptionBtnHandler::PlayOnShowAnimation() {
    if (_animator && _animator->controller) _animator->Play(ANIMATION_NAME_ONSHOW);
}

int32_t UIPopupBonusGame_OptionBtnHandler::ButtonCount() {
    CollectButtons();
    return static_cast<int32_t>(_pickRewardOptionBtns.size());
}

EventUIPopupBonusGame_PickRewardOptionBtn* UIPopupBonusGame_OptionBtnHandler::Button(int32_t index) {
    if (index < 0 || index >= ButtonCount()) return nullptr;
    return _pickRewardOptionBtns[static_cast<size_t>(index)].Get();
}

void UIPopupBonusGame_OptionBtnHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_pickRewardOptionBtns", _pickRewardOptionBtns);
    v("_animator", _animator);
}

}  // namespace Quillamor::UIs
