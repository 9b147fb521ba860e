#pragma once

#include <memory>

#include "server/records/player_msg_notice_reply.h"

namespace Quillamor::Mgrs {

// Provided by the overlay bar's notice bar (Frameworks::Provide) while it exists: shows each
// notice of a message list as a box that slides in and out.
class INoticeBar {
public:
    virtual ~INoticeBar() = default;
    virtual void ShowNoticeBox(std::shared_ptr<API::PlayerMsgNoticeReply::ResponseData> notices) = 0;
};

}  // namespace Quillamor::Mgrs
