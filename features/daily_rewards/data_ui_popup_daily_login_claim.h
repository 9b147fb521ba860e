#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/player_daily_gift_reply.h"

namespace Quillamor::Data::UIPopups {

// The login calendar as the daily-gift store holds it: what the popup marks there after a claim,
// the lobby sees.
class DataUIPopupDailyLoginClaim : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::PlayerDailyGiftReply::ResponseData> _dailyLoginClaimInfo;
};

}  // namespace Quillamor::Data::UIPopups
