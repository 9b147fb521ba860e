#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/special_promotion_reply.h"

namespace Quillamor::Data::UIPopups {

// The special sale on show, as the special-sale store holds it.
class DataUIPopupStoreDeal : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> _specialPromotionlInfo;
};

}  // namespace Quillamor::Data::UIPopups
