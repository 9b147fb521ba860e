#include "slot_room/popups/ui_popup_top5_players_top_player.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/popups/plain_text.h"
#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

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
    if (!iconPrefab) return;
    if (!icon) {
        quill::engine::GameObject* made = world().Instantiate(*iconPrefab, iconPos.Get());
        icon = made != nullptr ? made->GetComponent<Quillamor::Mgrs::PlayerIconWidget>() : nullptr;
        if (!icon) {
            Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The top-five icon template makes no player icon");
            return;
        }
        made->transform().localScale = {1, 1, 1};
        made->transform().localPosition = {0, 0, 0};
        if (auto* rect = made->GetComponent<quill::ui::RectTransform>())
            rect->sizeDelta = {static_cast<float>(iconHeight), static_cast<float>(iconHeight)};
    }
    icon->setupData(rankInfo, Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly, false);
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
