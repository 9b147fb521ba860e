#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_swape_sprite_handler.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void ProgressSwapeImgConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_progressValue", _progressValue);
    v("_progressSprite", _progressSprite);
}

void UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler::OnUpdateProgressBar(float spinProgress) {
    if (!_progressBarImg) return;
    for (const ProgressSwapeImgConfig& entry : _progressSwapeImgConfigs) {
        if (entry._progressValue > spinProgress) break;
        _progressBarImg->sprite = entry._progressSprite;
        _progressBarImg->gameObject()->SetActive(entry._progressSprite != nullptr);
        if (entry._progressValue == spinProgress) break;
    }
}

void UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_progressSwapeImgConfigs", _progressSwapeImgConfigs);
    v("_progressBarImg", _progressBarImg);
}

}  // namespace Quillamor::UIs
