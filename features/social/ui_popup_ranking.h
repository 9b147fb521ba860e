#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_tab.h"

namespace Quillamor::UIs {

// The weekly and the friends ranking, one tab each, with the time left in the ranking week.
class UIPopupRanking : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupRanking> {
    QUILL_COMPONENT(UIPopupRanking)
public:
    using RankingTab = UIPopupRankingTab;
};

}  // namespace Quillamor::UIs
