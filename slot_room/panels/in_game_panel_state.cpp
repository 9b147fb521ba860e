#include "slot_room/panels/in_game_panel_state.h"

namespace Quillamor::UIs {

namespace {

const char* StateName(InGamePanelState state) { return state == InGamePanelState::OnOpen ? "OnOpen" : "OnClose"; }

void Play(const quill::engine::Ref<quill::anim::Animator>& animator, InGamePanelState state) {
    if (animator) animator->Play(StateName(state));
}

}  // namespace

bool PlayPanelState(const quill::engine::Ref<quill::anim::Animator>& animator, InGamePanelState& state, InGamePanelState to) {
    if (state == to) return false;
    state = to;
    Play(animator, to);
    return true;
}

InGamePanelState TogglePanelState(const quill::engine::Ref<quill::anim::Animator>& animator, InGamePanelState& state) {
    state = state == InGamePanelState::OnOpen ? InGamePanelState::OnClose : InGamePanelState::OnOpen;
    Play(animator, state);
    return state;
}

}  // namespace Quillamor::UIs
