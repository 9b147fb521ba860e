#include "features/daily_rewards/level_up_info_box_machine.h"

#include <string_view>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/ease.h"

namespace Quillamor::UIs {
namespace {

constexpr std::string_view kMachineName = "LevelUpInfoBox";

// Entering with unlocked casinos lasts a little longer: their icons come in while it grows.
constexpr std::string_view kMachine = R"({
  "defaultState": "Idle",
  "states": [
    { "name": "Idle" },
    { "name": "OnEnter", "clip": "OnEnter", "length": 0.4, "behaviours": ["LevelUpInfoBoxEnterClip"] },
    { "name": "OnEnterWithUnlock", "clip": "OnEnterWithUnlock", "length": 0.5, "behaviours": ["LevelUpInfoBoxEnterClip"] },
    { "name": "OnClose", "clip": "OnClose", "length": 0.5, "behaviours": ["LevelUpInfoBoxCloseClip"] }
  ],
  "transitions": []
})";

}  // namespace

void LevelUpInfoBoxClip::Show(quill::anim::Animator& animator, float played) const {
    const float scale = _enters ? quill::tween::Evaluate(quill::tween::Ease::OutBack, played) : 1 - played;
    animator.gameObject()->transform().localScale = {scale, scale, 1};
}

void AddLevelUpInfoBoxMachine(quill::engine::World& world) {
    quill::anim::BehaviourRegistry& behaviours = quill::anim::Animation(world).behaviours();
    behaviours.Register<LevelUpInfoBoxEnterClip>();
    behaviours.Register<LevelUpInfoBoxCloseClip>();
    quill::anim::AddMachineTo(world, std::string(kMachineName), kMachine);
}

}  // namespace Quillamor::UIs
