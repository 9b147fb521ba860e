#pragma once

#include <cstdint>

namespace Quillamor::UIs {

// The ranking's tabs, `UIPopupRanking::RankingTab`; declared apart so that the ranking's record
// can name them without the popup.
enum class UIPopupRankingTab : int32_t { WeeklyRank = 0, FriendsRank = 1, Count = 2 };

}  // namespace Quillamor::UIs
