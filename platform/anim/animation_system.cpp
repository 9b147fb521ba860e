#include "platform/anim/animation_system.h"

#include "platform/anim/animator.h"
#include "platform/anim/clip_player.h"
#include "platform/engine/world.h"

namespace quill::anim {

AnimationSystem& Animation(engine::World& world) { return world.Service<AnimationSystem>(); }

namespace {

// Steps the live ones among `items`, those made during the step waiting for the next frame, and
// forgets the destroyed.
template <class T>
void StepAll(std::vector<engine::Ref<T>>& items, float dt) {
    size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
        T* item = items[i].Get();
        if (item != nullptr && item->isActiveAndEnabled()) item->Step(dt);
    }
    std::erase_if(items, [](const engine::Ref<T>& r) { return !r; });
}

}  // namespace

void AnimationSystem::Add(Animator* animator) { _animators.emplace_back(animator); }
void AnimationSystem::Add(ClipPlayer* player) { _players.emplace_back(player); }

void AnimationSystem::StepFrame(const engine::FrameClock& clock) {
    StepAll(_animators, clock.deltaTime);
    StepAll(_players, clock.deltaTime);
}

}  // namespace quill::anim
