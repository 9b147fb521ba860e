#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_swap_finished_sprite_handler.h"

#include "platform/engine/game_object.h"
#include "platform/tween/ui_shortcuts.h"

namespace Quillamor::UIs {

namespace {

constexpr quill::engine::Color kWhite{1, 1, 1, 1};
constexpr quill::engine::Color kClear{0, 0, 0, 0};

}  // namespace

void UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler::OnUpdateProgressBar(float spinProgress) {
    if (spinProgress >= _progressValue) {
        ShowFinished();
    } else {
        ShowUnfinished();
    }
}

void UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler::ShowFinished() {
    for (const auto& image : FadeOutImageList) {
        if (!image) continue;
        quill::tween::Fade(image.Get(), 0, kFadeSeconds).OnComplete([image] {
            if (!image) return;
            image->gameObject()->SetActive(false);
            image->SetColor(kWhite);
        });
    }
    if (!_targetImg) return;
    _targetImg->SetColor(kClear);
    _targetImg->gameObject()->SetActive(true);
    quill::tween::ColorTo(_targetImg.Get(), kWhite, kFadeSeconds);
}

void UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler::ShowUnfinished() {
    for (const auto& image : FadeOutImageList) {
        if (!image) continue;
        image->gameObject()->SetActive(true);
        image->SetColor(kWhite);
    }
    if (!_targetImg) return;
    _targetImg->SetColor(kClear);
    _targetImg->gameObject()->SetActive(false);
}

void UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_progressValue", _progressValue);
    v("FadeOutImageList", FadeOutImageList);
    v("_targetImg", _targetImg);
}

}  // namespace Quillamor::UIs
