#pragma once

#include <string>

#include "platform/engine/handles.h"
#include "platform/ui/text.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

// The bar's whole percentage as text ("57 %" for 57.9).
class UIInGameRoomSpinProgressBar_FeaturePencentTextHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeaturePencentTextHandler)
public:
    quill::engine::Ref<quill::ui::Text> _progressTxt;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;

    // The whole percentage below `spinProgress` in the game's percent format.
    static std::string PercentText(float spinProgress);
};

}  // namespace Quillamor::UIs
