#pragma once

#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

struct RefFillAmountSetting {
    float _startFillAmount = 0;
    float _endFillAmount = 1;
    quill::engine::Ref<quill::ui::Image> _fillAmountImg;
    void Fields(quill::engine::FieldVisitor& v);
};

// A filled image running from its start to its end amount as the bar goes from 0 to 100.
class UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureSlideImageFillAmtHandler)
public:
    RefFillAmountSetting _refFillAmountSetting;
    float testLerp = 0;  // the layout's preview value

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
