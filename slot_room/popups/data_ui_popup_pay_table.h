#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/icons_detail_reply.h"

namespace Quillamor::Data::UIPopups {

// The current casino's symbol pay table, as the store keeps it.
class DataUIPopupPayTable : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::IconsDetailReply::ResponseData> _casinoIconsDetialInfo;
};

}  // namespace Quillamor::Data::UIPopups
