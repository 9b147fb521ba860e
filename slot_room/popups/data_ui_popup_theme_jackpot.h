#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/create_slot_bet_reply.h"

namespace Quillamor::Data::UIPopups {

// The theme jackpot a spin won; null shows an empty jackpot.
class DataUIPopupThemeJackpot : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::CreateSlotBetReply::ThemeJackpot> _themeJackpot;
};

}  // namespace Quillamor::Data::UIPopups
