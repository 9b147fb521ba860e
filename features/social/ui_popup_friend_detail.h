#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_friend_detail.h"

namespace Quillamor::UIs {

// A friend's profile and statistics, with a gift to send once.
class UIPopupFriendDetail : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFriendDetail> {
    QUILL_COMPONENT(UIPopupFriendDetail)
};

}  // namespace Quillamor::UIs
