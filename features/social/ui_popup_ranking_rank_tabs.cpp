#include "features/social/ui_popup_ranking_rank_tabs.h"

namespace Quillamor::UIs {

void UIPopupRanking_WeeklyRankTab::Init(std::shared_ptr<Reply> rankings, UIPopupRanking* /*popup*/) {
    ShowRows(rankings, &Reply::weekRank, &Reply::selfWeekRank);
}

void UIPopupRanking_FriendsRankTab::Init(std::shared_ptr<Reply> rankings, UIPopupRanking* /*popup*/) {
    ShowRows(rankings, &Reply::friendRank, &Reply::selfFriendRank);
}

}  // namespace Quillamor::UIs
