#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_bar_info_box.h"

void UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::OnOpenInfoBox() {
    if (IsCurrent(ANIM_STATE_ONOPEN)) return;
    _isOpen = true;
    Play(ANIM_STATE_ONOPEN);
}

void UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::OnCloseInfoBox() {
    if (IsCurrent(ANIM_STATE_ONCLOSE)) return;
    _isOpen = false;
    Play(ANIM_STATE_ONCLOSE);
}

void UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::OperateAfterButtonAction() {
    if (_isOpen) {
        OnCloseInfoBox();
    } else {
        OnOpenInfoBox();
    }
}

void UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::Init(const PlayerData&) {}

bool UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::IsCurrent(const char* state) const {
    const quill::anim::Animator* animator = _infoBoxAnimator.Get();
    return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::Play(const char* state) const {
    if (quill::anim::Animator* animator = _infoBoxAnimator.Get()) animator->Play(state);
}

void UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::Fields(quill::engine::FieldVisitor& v) {
    v("_infoBoxAnimator", _infoBoxAnimator);
    v("_isOpen", _isOpen);
}
