#pragma once

#include <memory>
#include <vector>

#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

struct ProgressSwapeImgConfig {
    float _progressValue = 0;
    std::shared_ptr<quill::ui::Sprite> _progressSprite;  // none: the image is hidden from here on
    void Fields(quill::engine::FieldVisitor& v);
};

// An image whose picture changes at each threshold the bar reaches; below the first one it keeps
// what it shows.
class UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureSwapeSpriteHandler)
public:
    std::vector<ProgressSwapeImgConfig> _progressSwapeImgConfigs;
    quill::engine::Ref<quill::ui::Image> _progressBarImg;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
