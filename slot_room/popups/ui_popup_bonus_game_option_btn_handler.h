#pragma once

#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Events {
class EventUIPopupBonusGame_PickRewardOptionBtn;
}

namespace Quillamor::UIs {

// One layout of pick buttons of the bonus game; a level's `totalItem` names one by its index.
// When enabled it takes its own object's animation state machine and, with no buttons listed,
// the pick buttons among its children in their order.
class UIPopupBonusGame_OptionBtnHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupBonusGame_OptionBtnHandler)
public:
    static constexpr std::string_view ANIMATION_NAME_ONSHOW = "OnShow";

    std::vector<quill::engine::Ref<Quillamor::Events::EventUIPopupBonusGame_PickRewardOptionBtn>> _pickRewardOptionBtns;
    quill::engine::Ref<quill::anim::Animator> _animator;

    // Plays "OnShow" when the layout has an animation state machine.
    void PlayOnShowAnimation();
    // Also of a layout not enabled yet: the list is filled on first use.
    int32_t ButtonCount();
    // The button at `index`; null outside the list or when gone.
    Quillamor::Events::EventUIPopupBonusGame_PickRewardOptionBtn* Button(int32_t index);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    void CollectButtons();
};

}  // namespace Quillamor::UIs
