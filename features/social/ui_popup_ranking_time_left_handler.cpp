#include "features/social/ui_popup_ranking_time_left_handler.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "server/state/player_mgr.h"

namespace Quillamor::UIs {

namespace {

using Observer = Quillamor::Mgrs::PlayerMgr_PlayerRankingHandler::Observer;

Quillamor::Mgrs::PlayerMgr_PlayerRankingHandler* RankingStore() {
    auto* players = Quillamor::Mgrs::PlayerMgr::instance();
    return players != nullptr ? players->_playerRankingHandler.Get() : nullptr;
}

}  // namespace

void UIPopupRanking_TimeLeftHandler::OnEnable() { AddCB(); }

void UIPopupRanking_TimeLeftHandler::Start() { AddCB(); }

void UIPopupRanking_TimeLeftHandler::OnDisable() {
    if (!_isAddedCB) return;
    _isAddedCB = false;
    if (auto* rankings = RankingStore())
        rankings->RemoveCountDownCB(Observer::Method(this, &UIPopupRanking_TimeLeftHandler::UpdateCountDownText));
}

void UIPopupRanking_TimeLeftHandler::AddCB() {
    if (_isAddedCB) return;
    auto* rankings = RankingStore();
    if (rankings == nullptr) return;
    _isAddedCB = true;
    rankings->AddCountDownCB(Observer::Method(this, &UIPopupRanking_TimeLeftHandler::UpdateCountDownText));
}

void UIPopupRanking_TimeLeftHandler::UpdateCountDownText(std::string text, bool isProgress) {
    if (!_countDownText) return;
    _countDownText->gameObject()->SetActive(isProgress);
    _countDownText->text = std::move(text);
}

void UIPopupRanking_TimeLeftHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_countDownText", _countDownText);
}

}  // namespace Quillamor::UIs
