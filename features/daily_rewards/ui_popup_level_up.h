#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/daily_rewards/data_ui_popup_level_up.h"

namespace Quillamor::UIs {

// One box per level gained, with its reward and the casinos it unlocks.
class UIPopupLevelUp : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupLevelUp> {
    QUILL_COMPONENT(UIPopupLevelUp)
};

}  // namespace Quillamor::UIs
