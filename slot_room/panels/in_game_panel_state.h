#pragma once

#include <cstdint>

#include "platform/anim/animator.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// Where an in-room side panel stands; both panels share the values.
enum class InGamePanelState : int32_t { None = 0, OnOpen = 1, OnClose = 2 };
using UIInGameJackpotNRanking_State = InGamePanelState;
using UIInGameRoomThemeJackpot_State = InGamePanelState;

// Plays "OnOpen" or "OnClose" for `to` unless the panel already stands there; says whether it did.
bool PlayPanelState(const quill::engine::Ref<quill::anim::Animator>& animator, InGamePanelState& state, InGamePanelState to);
// An open panel closes, any other opens; gives the new state.
InGamePanelState TogglePanelState(const quill::engine::Ref<quill::anim::Animator>& animator, InGamePanelState& state);

}  // namespace Quillamor::UIs
