#include "slot_room/panels/in_game_panel_slide.h"

#include "platform/anim/animator.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::UIs {

void InGamePanelSlide::OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) {
    _opening = info.IsName("OnOpen");
    PlayedShareBehaviour::OnStateEnter(animator, info, layer);
}

void InGamePanelSlide::OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int layer) {
    _opening = info.IsName("OnOpen");
    PlayedShareBehaviour::OnStateUpdate(animator, info, layer);
}

void InGamePanelSlide::Show(quill::anim::Animator& animator, float played) const {
    auto* range = animator.GetComponent<InGamePanelSlideRange>();
    auto* rect = animator.GetComponent<quill::ui::RectTransform>();
    if (range == nullptr || rect == nullptr) return;
    const quill::engine::Vec2 from = _opening ? range->closedPos : range->openPos;
    const quill::engine::Vec2 to = _opening ? range->openPos : range->closedPos;
    rect->anchoredPosition = from + (to - from) * played;
}

}  // namespace Quillamor::UIs
