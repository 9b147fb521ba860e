#include "features/social/event_ui_popup_ranking_btns.h"

#include "core/debug/game_log.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "features/social/ui_popup_ranking.h"

namespace Quillamor::Events {

namespace {

using Quillamor::Mgrs::PopUpUIType;

// Opens `type` without record or close callback, closing the ranking first.
void OpenInstead(PopUpUIType type) {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui == nullptr || !ui->_uiPopupHandler) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "No popup handler: the ranking's button opens nothing");
        return;
    }
    ui->_uiPopupHandler->CreateUIPopup(type, {}, nullptr, 0, true, false);
}

}  // namespace

void EventUIPopupRankingSwitchTabBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_rankingPopUI) _rankingPopUI->ToggleTab(_selectedTab);
}

void EventUIPopupRankingSwitchTabBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_selectedTab", _selectedTab);
    v("_rankingPopUI", _rankingPopUI);
}

void EventUIPopupRankingShowRankingBenefitBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    OpenInstead(PopUpUIType::RankingBenefit);
}

void EventUIPopupRankingShowTop5PlayersBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    OpenInstead(PopUpUIType::Top5Players);
}

}  // namespace Quillamor::Events
