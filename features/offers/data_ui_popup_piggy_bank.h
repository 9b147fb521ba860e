#pragma once

#include <memory>
#include <string>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/piggy_bank_reply.h"

namespace Quillamor::Data::UIPopups {

// The piggy-bank offer as its store holds it, and the player's savings and their limit.
class DataUIPopupPiggyBank : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::PiggyBankReply::ResponseData> _piggyBankInfo;
    std::string _playerPiggyBankAmt;
    std::string _maxPiggyBankAmt;
};

}  // namespace Quillamor::Data::UIPopups
