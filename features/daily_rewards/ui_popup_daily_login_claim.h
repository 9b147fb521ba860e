#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/daily_rewards/data_ui_popup_daily_login_claim.h"

namespace Quillamor::UIs {

// The login calendar: the days claimed, the day to claim now and the days ahead.
class UIPopupDailyLoginClaim : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupDailyLoginClaim> {
    QUILL_COMPONENT(UIPopupDailyLoginClaim)
};

}  // namespace Quillamor::UIs
