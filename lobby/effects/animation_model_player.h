#pragma once

#include <memory>
#include <vector>

#include "core/ties/preset_player.h"
#include "lobby/effects/animation_model_data.h"

// Plays its tween presets on its own object: every preset of `dataList` in list order when it is
// enabled (with `isAutoRun`) or asked to, and stops them all, putting back what each moved, when
// it is disabled or reset. It keeps what each start saved, so presets shared with other players
// restore every object they move. Playing again first rewinds what still plays.
class AnimationModelPlayer : public Quillamor::UIs::PresetPlayer {
    QUILL_COMPONENT(AnimationModelPlayer)
public:
    bool isAutoRun = true;
    std::vector<std::shared_ptr<AnimationModelData>> dataList;
    bool isplaying = false;

    void replay() override;
    void reset() override;
    void playAnimation() override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<AnimationModelRun>> _runs;  // one per preset started, in start order
};
