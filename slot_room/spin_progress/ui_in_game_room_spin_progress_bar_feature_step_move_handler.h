#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

struct ProgressStepMoveConfig {
    float _progressValue = 0;
    quill::engine::ObjectRef _stepRefTransform;
    void Fields(quill::engine::FieldVisitor& v);
};

// An object jumping from step to step: it stands on the last step the bar has reached.
class UIInGameRoomSpinProgressBar_FeatureStepMoveHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureStepMoveHandler)
public:
    std::vector<ProgressStepMoveConfig> _progressStepMoveConfigs;
    quill::engine::ObjectRef _moverTransform;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;

    // The step the mover goes to, by the steps' order: the one equal to the progress, else the one
    // before the first step above it (the first step when that is the first); null when the
    // progress is above every step without equalling one.
    const ProgressStepMoveConfig* ChosenStep(float spinProgress) const;
};

}  // namespace Quillamor::UIs
