#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_pencent_text_handler.h"

#include <cmath>

namespace Quillamor::UIs {

void UIInGameRoomSpinProgressBar_FeaturePencentTextHandler::OnUpdateProgressBar(float spinProgress) {
    if (_progressTxt) _progressTxt->text = PercentText(spinProgress);
}

std::string UIInGameRoomSpinProgressBar_FeaturePencentTextHandler::PercentText(float spinProgress) {
    return std::to_string(static_cast<long long>(std::floor(spinProgress))) + " %";
}

void UIInGameRoomSpinProgressBar_FeaturePencentTextHandler::Fields(quill::engine::FieldVisitor& v) { v("_progressTxt", _progressTxt); }

}  // namespace Quillamor::UIs
