#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "platform/ui/button.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

struct ProgressEnableBtnConfig {
    float _enableTargetPercentage = 0;
    quill::engine::Ref<quill::ui::Button> _enableBtn;
    void Fields(quill::engine::FieldVisitor& v);
};

// Buttons that become usable once the bar reaches their percentage, and unusable below it.
class UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureEnableButtonHandler)
public:
    std::vector<ProgressEnableBtnConfig> _progressEnableBtnConfig;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
