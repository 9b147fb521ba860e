#include "lobby/effects/animation_model_player.h"

void AnimationModelPlayer::Fields(quill::engine::FieldVisitor& v) {
    v("isAutoRun", isAutoRun);
    v("dataList", dataList);
    v("isplaying", isplaying);
}

void AnimationModelPlayer::OnEnable() {
    if (isAutoRun) playAnimation();
}

void AnimationModelPlayer::OnDisable() { reset(); }

void AnimationModelPlayer::replay() {
    reset();
    playAnimation();
}

void AnimationModelPlayer::reset() {
    // Last started first, so presets on the same value unwind to the value before the first.
    for (auto it = _runs.rbegin(); it != _runs.rend(); ++it) (*it)->preset->stopAndReset(**it);
    _runs.clear();
}

void AnimationModelPlayer::playAnimation() {
    // A second start over running tweens would save their mid-way values as the ones to restore.
    reset();
    isplaying = true;
    for (const std::shared_ptr<AnimationModelData>& preset : dataList) {
        if (preset == nullptr) continue;
        auto run = std::make_shared<AnimationModelRun>();
        run->preset = preset;
        run->self = run;
        preset->startTweenAnimation(gameObject(), *run, this);
        _runs.push_back(std::move(run));
    }
}
