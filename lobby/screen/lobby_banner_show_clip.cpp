#include "lobby/screen/lobby_banner_show_clip.h"

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace Quillamor::UIs {

void LobbyBannerShowClip::Show(quill::anim::Animator& animator, float played) const {
    const float scale = kStartScale + (1 - kStartScale) * played;
    animator.gameObject()->transform().localScale = {scale, scale, 1};
    if (auto* group = animator.GetComponent<quill::ui::CanvasGroup>()) group->SetAlpha(played);
}

}  // namespace Quillamor::UIs
