#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/all_casino_n_room_reply.h"

namespace Quillamor::Data::UIPopups {

// The casino whose rooms are offered, a part of the casino store's reply (the pointer shares that
// reply); null when the store has no such casino.
class DataUIPopupSelectGameLevel : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::AllCasinoNRoomReply::Casinos> _selectedCasinos;
};

}  // namespace Quillamor::Data::UIPopups
