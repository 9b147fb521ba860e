#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popups/data_ui_popup_msg.h"
#include "server/records/player_ranking_reply.h"

namespace Quillamor::Data::UIPopups {

// The weekly top five and the player's own row, parts of the ranking store's reply (each pointer
// shares that reply).
class DataUIPopupTop5Players : public DataUIPopupMsg {
public:
    using RankInfo = Quillamor::API::PlayerRankingReply::RankInfo;

    std::shared_ptr<std::vector<RankInfo>> _top5PlayerRanking;
    std::shared_ptr<RankInfo> _selfRanking;
    std::string _weekRankDate;
};

}  // namespace Quillamor::Data::UIPopups
