#pragma once

#include <memory>


namespace Quillamor::API::PlayerMsgNoticeReply {
class ResponseData;
}

namespace Quillamor::Mgrs {

// Provided by the overlay bar's notice bar (Frameworks::Provide) while it exists: shows each
// notice of a message list as a box that slides in and out.
class INoticeBar {
public:
    virtual ~INoticeBar() = default;
    virtual void ShowNoticeBox(std::shared_ptr<Quillamor::API::PlayerMsgNoticeReply::ResponseData> notices) = 0;
};

}  // namespace Quillamor::Mgrs
