#include "slot_room/popups/ui_popup_top5_players_top_player.h"

#include <string>

#include "core/popups/instantiate_widget.h"
#include "core/popups/plain_text.h"
#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"

namespace Quillamor::UIs {

namespace {

// A number of the server written with "N0"; 0 when it is not one. Read as a decimal, so winnings
// beyond a double's exact digits show as they are.
std::string WholeNumber(const std::string& text) {
    quill::data::Decimal value;
    quill::data::TryParse(text, value);
    return value.ToStringN(0);
}

}  // namespace

void UIPopupTop5Players_TopPlayer::Init(std::shared_ptr<RankInfo> rankInfo, bool isShown) {
    if (_contentPanelObj) _contentPanelObj->SetActive(isShown);
    if (!isShown || rankInfo == nullptr) return;
    ShowPlain(_playerNameTxt, rankInfo->nickname);
    if (_totalWinTxt) _totalWinTxt->text = "TOTAL WIN: " + WholeNumber(rankInfo->totalGainAmount);
    if (_jackpotAmtTxt) _jackpotAmtTxt->text = WholeNumber(rankInfo->megaJackpot);
    ShowPlain(_rankTxt, rankInfo->rank + "th");
    ShowIcon(rankInfo);
}

void UIPopupTop5Players_TopPlayer::ShowIcon(const std::shared_ptr<RankInfo>& rankInfo) {
    using Quillamor::Mgrs::PlayerIconWidget;
    if (auto* shown = Quillamor::Mgrs::WidgetMadeOnce(icon, world(), iconPrefab, iconPos.Get(), static_cast<float>(iconHeight), "top-five icon"))
        shown->setupData(rankInfo, PlayerIconWidget::IconMode::IconOnly, false);
}

void UIPopupTop5Players_TopPlayer::Fields(quill::engine::FieldVisitor& v) {
    v("_totalWinTxt", _totalWinTxt);
    v("_jackpotAmtTxt", _jackpotAmtTxt);
    v("_rankTxt", _rankTxt);
    v("_contentPanelObj", _contentPanelObj);
    v("_playerNameTxt", _playerNameTxt);
    v("iconPrefab", iconPrefab);
    v("iconPos", iconPos);
    v("iconHeight", iconHeight);
    v("icon", icon);
}

}  // namespace Quillamor::UIs
