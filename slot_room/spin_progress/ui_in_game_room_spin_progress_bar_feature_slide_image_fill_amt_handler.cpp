#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_slide_image_fill_amt_handler.h"

#include <algorithm>

namespace Quillamor::UIs {

void RefFillAmountSetting::Fields(quill::engine::FieldVisitor& v) {
    v("_startFillAmount", _startFillAmount);
    v("_endFillAmount", _endFillAmount);
    v("_fillAmountImg", _fillAmountImg);
}

void UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler::OnUpdateProgressBar(float spinProgress) {
    const RefFillAmountSetting& s = _refFillAmountSetting;
    if (!s._fillAmountImg) return;
    const float t = std::clamp(spinProgress / 100, 0.0f, 1.0f);
    s._fillAmountImg->SetFillAmount(s._startFillAmount + (s._endFillAmount - s._startFillAmount) * t);
}

void UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_refFillAmountSetting", _refFillAmountSetting);
    v("testLerp", testLerp);
}

}  // namespace Quillamor::UIs
