#include "lobby/effects/register_tween_presets.h"

#include "core/framework/register_game_components.h"
#include "lobby/effects/animated_sprite.h"
#include "lobby/effects/animation_model_manager.h"
#include "lobby/effects/animation_model_player.h"
#include "lobby/effects/auto_destroyer.h"
#include "lobby/effects/destroy_time.h"
#include "lobby/effects/image_attract_effect.h"

namespace Quillamor::UIs {

void RegisterTweenPresetComponents(quill::engine::World& world) {
    RegisterGameComponents<AnimationModelPlayer, Quillamor::Mgrs::AnimationModelManager, AnimatedSprite, ImageAttractEffect, AutoDestroyer,
                           DestroyTime>(world);
}

}  // namespace Quillamor::UIs
