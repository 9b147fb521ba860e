#pragma once

#include <vector>

#include "platform/engine/handles.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_base_feature_handler.h"

namespace Quillamor::UIs {

// Objects switched at one value: from it on the hide list goes and the show list comes; below it
// the reverse.
class UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler : public UIInGameRoomSpinProgressBar_BaseFeatureHandler {
    QUILL_COMPONENT(UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler)
public:
    float _progressValue = 100;
    std::vector<quill::engine::ObjectRef> hideList;
    std::vector<quill::engine::ObjectRef> showObjList;

    void OnUpdateProgressBar(float spinProgress) override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
