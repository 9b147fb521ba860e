/*
 * Adds Animator and ClipPlayer to the component registry that the caller passes in.
 */
#include "platform/anim/register.h"

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"

namespace quill::anim {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<Animator>();
    registry.Register<ClipPlayer>();
}

}  // namespace quill::anim
