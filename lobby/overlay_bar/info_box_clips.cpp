#include "lobby/overlay_bar/info_box_clips.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

void InfoBoxClip::OnStateEnter(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) {
    Write(animator, info);
}

void InfoBoxClip::OnStateUpdate(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info, int) {
    Write(animator, info);
}

void InfoBoxClip::Write(quill::anim::Animator& animator, const quill::anim::AnimatorStateInfo& info) const {
    const float played = std::clamp(info.normalizedTime, 0.0f, 1.0f);
    const float scale = _opens ? played : 1 - played;
    animator.gameObject()->transform().localScale = {scale, scale, 1};
    if (auto* group = animator.GetComponent<quill::ui::CanvasGroup>()) group->SetAlpha(scale);
}
