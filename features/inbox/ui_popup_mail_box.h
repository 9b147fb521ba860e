#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/inbox/data_ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mail_box_tab.h"

namespace Quillamor::UIs {

// The player's messages and gifts, one tab each.
class UIPopupMailBox : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupMailBox> {
    QUILL_COMPONENT(UIPopupMailBox)
public:
    using MailBoxTab = UIPopupMailBoxTab;
};

}  // namespace Quillamor::UIs
