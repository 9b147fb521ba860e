#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "features/social/ui_popup_ranking_tab.h"
#include "server/records/player_ranking_reply.h"

namespace Quillamor::Data::UIPopups {

// What the ranking opens on: the tab and the rankings as the ranking store holds them.
class DataUIPopupRanking : public DataUIPopupMsg {
public:
    using RankingTab = Quillamor::UIs::UIPopupRankingTab;

    RankingTab _selectedTab{};
    std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> _playerRankingInfo;
};

}  // namespace Quillamor::Data::UIPopups
