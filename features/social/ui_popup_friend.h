#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_friend.h"

namespace Quillamor::UIs {

// The player's Facebook friends, in rows of three avatars.
class UIPopupFriend : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFriend> {
    QUILL_COMPONENT(UIPopupFriend)
};

}  // namespace Quillamor::UIs
