#pragma once

#include <vector>

#include "slot_room/machine/slot_machine_slot.h"
#include "slot_room/machine/sprite_frame_animator.h"
#include "slot_room/theme/sprite_frame.h"

class SceneSlotConfig;

namespace Quillamor::Mgrs::Machine {

// The room theme's list of one kind of special symbol (scatters, bonus symbols); null without a
// theme.
using ThemeFrames = std::vector<SpriteFrame> SceneSlotConfig::*;

// `animator` steps `slots` through the frames of the first entry of the theme's `frames`; with
// no animator, no theme or an empty list the symbols stay as they are (logged).
void AnimateSpecialSymbols(SpriteFrameAnimator* animator, ThemeFrames frames, const std::vector<SlotMachine_Slot*>& slots);
void StopSpecialSymbols(SpriteFrameAnimator* animator);

}  // namespace Quillamor::Mgrs::Machine
