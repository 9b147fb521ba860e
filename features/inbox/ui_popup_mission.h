#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/inbox/data_ui_popup_mission.h"

namespace Quillamor::UIs {

// The main and the daily missions, one tab each.
class UIPopupMission : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupMission> {
    QUILL_COMPONENT(UIPopupMission)
};

}  // namespace Quillamor::UIs
