#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/profile/data_ui_popup_fb_bind_fail_warning.h"

namespace Quillamor::UIs {

// Asks whether to log in to the account the Facebook login already belongs to.
class UIPopupFBBindFailWarning : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFBBindFailWarning> {
    QUILL_COMPONENT(UIPopupFBBindFailWarning)
};

}  // namespace Quillamor::UIs
