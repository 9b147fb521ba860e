#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

// The finished look: from its value on, the listed images fade out (each then hidden and white
// again) while the target image fades in; below it, the listed images show and the target hides.
class UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureSwapFinishedSpriteHandler)
public:
    static constexpr float kFadeSeconds = 0.5f;

    float _progressValue = 100;
    std::vector<quill::engine::Ref<quill::ui::Image>> FadeOutImageList;
    quill::engine::Ref<quill::ui::Image> _targetImg;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowFinished();
    void ShowUnfinished();
};

}  // namespace Quillamor::UIs
