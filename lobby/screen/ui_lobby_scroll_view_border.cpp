#include "lobby/screen/ui_lobby_scroll_view_border.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UILobbyScrollViewBorder::Toogle(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    if (isOn && !gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        return;
    }
    if (quill::anim::Animator* animator = _animator.Get()) animator->Play(isOn ? "OnEnter" : "OnExit");
}

}  // namespace Quillamor::UIs
