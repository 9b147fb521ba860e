#pragma once

#include <memory>

#include "features/social/ui_popup_ranking_base_tab.h"

namespace Quillamor::UIs {

// The weekly ranking: the week's first ranks and the player's own weekly row.
class UIPopupRanking_WeeklyRankTab : public UIPopupRanking_BaseTab {
    QUILL_COMPONENT(UIPopupRanking_WeeklyRankTab)
public:
    void Init(std::shared_ptr<Reply> rankings, UIPopupRanking* popup) override;
};

// The ranking among the player's Facebook friends and the player's own row there.
class UIPopupRanking_FriendsRankTab : public UIPopupRanking_BaseTab {
    QUILL_COMPONENT(UIPopupRanking_FriendsRankTab)
public:
    void Init(std::shared_ptr<Reply> rankings, UIPopupRanking* popup) override;
};

}  // namespace Quillamor::UIs
