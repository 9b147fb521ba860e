#include "features/social/ui_popup_ranking.h"

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIPopupRanking::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupRanking> data) {
    GenericUIPopup::OnEnter(std::move(data));
    ToggleTab(Data() ? Data()->_selectedTab : RankingTab::WeeklyRank);
}

void UIPopupRanking::ToggleTab(RankingTab tab) {
    for (size_t i = 0; i < _tabs.size(); ++i) {
        UIPopupRanking_BaseTab* handler = _tabs[i].Get();
        if (handler == nullptr) continue;
        const bool chosen = i == static_cast<size_t>(tab);
        handler->gameObject()->SetActive(chosen);
        if (chosen) handler->Init(Data() ? Data()->_playerRankingInfo : nullptr, this);
    }
}

void UIPopupRanking::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_tabs", _tabs);
}

}  // namespace Quillamor::UIs
