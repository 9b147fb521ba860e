#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/profile/data_ui_popup_profile.h"

namespace Quillamor::UIs {

// The player's profile, the news and the settings, one tab each.
class UIPopupProfile : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupProfile> {
    QUILL_COMPONENT(UIPopupProfile)
};

}  // namespace Quillamor::UIs
