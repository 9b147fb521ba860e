#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_step_move_handler.h"

#include "platform/engine/game_object.h"
#include "slot_room/spin_progress/place_at.h"

namespace Quillamor::UIs {

void ProgressStepMoveConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_progressValue", _progressValue);
    v("_stepRefTransform", _stepRefTransform);
}

const ProgressStepMoveConfig* UIInGameRoomSpinProgressBar_FeatureStepMoveHandler::ChosenStep(float spinProgress) const {
    for (size_t i = 0; i < _progressStepMoveConfigs.size(); ++i) {
        const ProgressStepMoveConfig& step = _progressStepMoveConfigs[i];
        if (step._progressValue > spinProgress) return &_progressStepMoveConfigs[i == 0 ? 0 : i - 1];
        if (step._progressValue == spinProgress) return &step;
    }
    return nullptr;
}

void UIInGameRoomSpinProgressBar_FeatureStepMoveHandler::OnUpdateProgressBar(float spinProgress) {
    const ProgressStepMoveConfig* step = ChosenStep(spinProgress);
    if (_moverTransform && step != nullptr && step->_stepRefTransform) PlaceAt(*_moverTransform.Get(), step->_stepRefTransform->position());
}

void UIInGameRoomSpinProgressBar_FeatureStepMoveHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_progressStepMoveConfigs", _progressStepMoveConfigs);
    v("_moverTransform", _moverTransform);
}

}  // namespace Quillamor::UIs
