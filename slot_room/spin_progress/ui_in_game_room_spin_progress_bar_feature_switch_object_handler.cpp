#include "slot_room/spin_progress/ui_in_game_room_spin_progress_bar_feature_switch_object_handler.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

namespace {

void SwitchAll(const std::vector<quill::engine::ObjectRef>& objects, bool isOn) {
    for (const auto& object : objects)
        if (object) object->SetActive(isOn);
}

}  // namespace

void UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler::OnUpdateProgressBar(float spinProgress) {
    const bool reached = spinProgress >= _progressValue;
    SwitchAll(reached ? hideList : showObjList, false);
    SwitchAll(reached ? showObjList : hideList, true);
}

void UIInGameRoomSpinProgressBar_FeatureSwitchObjectHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_progressValue", _progressValue);
    v("hideList", hideList);
    v("showObjList", showObjList);
}

}  // namespace Quillamor::UIs
