#include "lobby/screen/scroll_border_fade.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/ui/canvas_group.h"

namespace Quillamor::UIs {

void ScrollBorderFade::Show(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& state) {
    auto* group = animator.GetComponent<quill::ui::CanvasGroup>();
    if (group == nullptr) return;
    const float shown = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    group->SetAlpha(state.IsName("OnExit") ? 1 - shown : shown);
}

}  // namespace Quillamor::UIs
