#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_enable_button_handler.h"

namespace Quillamor::UIs {

void ProgressEnableBtnConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_enableTargetPercentage", _enableTargetPercentage);
    v("_enableBtn", _enableBtn);
}

void UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler::OnUpdateProgressBar(float spinProgress) {
    for (const ProgressEnableBtnConfig& config : _progressEnableBtnConfig)
        if (config._enableBtn) config._enableBtn->interactable = spinProgress >= config._enableTargetPercentage;
}

void UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_progressEnableBtnConfig", _progressEnableBtnConfig);
}

}  // namespace Quillamor::UIs
