#pragma once

#include "core/buttons/event_game_button.h"
#include "features/social/ui_popup_ranking_tab.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupRanking;
}

namespace Quillamor::Events {

// Shows its tab of the ranking popup.
class EventUIPopupRankingSwitchTabBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupRankingSwitchTabBtn)
public:
    Quillamor::UIs::UIPopupRankingTab _selectedTab = Quillamor::UIs::UIPopupRankingTab::WeeklyRank;
    quill::engine::Ref<Quillamor::UIs::UIPopupRanking> _rankingPopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

// Opens the ranking rewards in place of the ranking.
class EventUIPopupRankingShowRankingBenefitBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupRankingShowRankingBenefitBtn)
public:
    void OnClickButton() override;
};

// Opens the weekly top five in place of the ranking.
class EventUIPopupRankingShowTop5PlayersBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupRankingShowTop5PlayersBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
