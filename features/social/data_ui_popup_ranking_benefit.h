#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/player_ranking_reply.h"

namespace Quillamor::Data::UIPopups {

// The weekly mega jackpot and its share per rank, as the ranking store holds them; null when the
// rankings had none.
class DataUIPopupRankingBenefit : public DataUIPopupMsg {
public:
    std::shared_ptr<Quillamor::API::PlayerRankingReply::MegaJackpotInfo> _megaJackpotInfo;
};

}  // namespace Quillamor::Data::UIPopups
