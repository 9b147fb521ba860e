#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "features/inbox/ui_popup_mail_box_tab.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::Data::UIPopups {

// What the mailbox opens on: the tab and the inbox as the inbox store holds it.
class DataUIPopupMailBox : public DataUIPopupMsg {
public:
    using MailBoxTab = Quillamor::UIs::UIPopupMailBoxTab;

    MailBoxTab _selectedTab{};
    std::shared_ptr<Quillamor::API::PlayerInboxReply::ResponseData> _playerInboxInfo;
};

}  // namespace Quillamor::Data::UIPopups
