#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/friend_data.h"

namespace Quillamor::Data::UIPopups {

// The friend whose avatar was tapped; null when the caller gave none. The popup marks a sent gift
// in this record.
class DataUIPopupFriendDetail : public DataUIPopupMsg {
public:
    std::shared_ptr<FriendData> data;
};

}  // namespace Quillamor::Data::UIPopups
