#include "lobby/overlay_bar/info_box_clips.h"

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

void InfoBoxClip::Show(quill::anim::Animator& animator, float played) const {
    const float scale = _opens ? played : 1 - played;
    animator.gameObject()->transform().localScale = {scale, scale, 1};
    if (auto* group = animator.GetComponent<quill::ui::CanvasGroup>()) group->SetAlpha(scale);
}
