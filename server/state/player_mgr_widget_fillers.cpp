/*
 * Fills widgets handed in by the caller, mostly with values from the player record. The record is
 * read at the time of the call, so a widget shows later changes only when its filler runs again.
 * Without a record, the fillers that need one leave their widgets as they were.
 */
#include <algorithm>
#include <cstdint>

#include "core/debug/game_log.h"
#include "server/state/count_badge.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/player_mgr.h"

namespace Quillamor::Mgrs {

void PlayerMgr::UpdateCoin(CountingNumberText* coinText) const {
    if (coinText == nullptr || PlayerInfo() == nullptr) return;
    const quill::data::Decimal balance = _playerInfoHandler->GetCoin();
    // Rounded down so that a part of a coin never shows as a whole one: 1234.9 is passed on as
    // 1234.
    const std::string whole = balance.Floor().ToString();
    GameLog(DebugMsgCategory::GameInfo, "Set Coins: " + balance.ToString() + ", String: " + whole);
    coinText->SetCountingText(whole, true, "");
}

void PlayerMgr::UpdatePlayerName(quill::ui::Text* nameText) const {
    auto record = PlayerInfo();
    if (nameText != nullptr && record != nullptr) nameText->text = GetTransformedPlayerName(record->nickname);
}

void PlayerMgr::updatePlayerIcon(PlayerIconWidget* icon) const {
    auto record = PlayerInfo();
    // The icon's own click setting is handed back to it, so this set-up does not change whether it
    // can be clicked.
    if (icon != nullptr && record != nullptr) icon->setupData(record, PlayerIconWidget::IconMode::IconOnly, icon->CanClick());
}

void PlayerMgr::UpdateInboxCount(CountingNumberText* countText, quill::engine::GameObject* container) const {
    auto record = PlayerInfo();
    // The badge gets the amount twice, as a parsed number and as the record's own text.
    if (record != nullptr) ShowCountBadge(countText, container, ParsedOrZero<int32_t>(record->unreadMsgAmount), record->unreadMsgAmount);
}

void PlayerMgr::InitBar(PlayerProgressBar* bar) const {
    auto record = PlayerInfo();
    if (bar != nullptr && record != nullptr) bar->Init(*record);
}

void PlayerMgr::UpdateLvNumber(CountingNumberText* levelText) const {
    auto record = PlayerInfo();
    if (levelText != nullptr && record != nullptr) levelText->SetCountingText(record->currentLevelNumber, false, "");
}

void PlayerMgr::CustomUpdateLvNumber(CountingNumberText* levelText, int level) const {
    if (levelText != nullptr) levelText->SetCountingText(std::to_string(level), false, "");
}

void PlayerMgr::UpdateVIP(quill::ui::Image* badge) const {
    auto record = PlayerInfo();
    if (badge == nullptr || record == nullptr) return;
    const int64_t last = static_cast<int64_t>(_vipIconSprite.size()) - 1;
    const int64_t level = ParsedOrZero<int32_t>(record->currentVipLevelNumber);
    // Level 1 uses the first sprite, and levels outside the list use the nearest end: with five
    // sprites, level 3 gives index 2, level 0 gives 0 and level 9 gives 4. An empty list makes
    // `last` -1, so the index is -1 and the next line looks nothing up. The signed type is what
    // lets `last` go below zero.
    const int64_t index = std::min(std::max<int64_t>(level - 1, 0), last);
    const bool exists = index >= 0 && _vipIconSprite[static_cast<size_t>(index)] != nullptr;
    if (exists) badge->sprite = _vipIconSprite[static_cast<size_t>(index)];
    // A level without a sprite hides the badge instead of showing the previous picture.
    badge->gameObject()->SetActive(exists);
}

float PlayerMgr::UpdatePiggyBankProgress(quill::ui::Image* progress) const {
    auto record = PlayerInfo();
    if (record == nullptr) return 0;
    const float saved = ParsedOrZero<float>(record->playerPiggyBankAmt);
    const float maximum = ParsedOrZero<float>(record->maxPiggyBankAmt);
    // The test avoids dividing by zero; 250 saved of 1000 gives 0.25.
    const float fill = maximum > 0 ? saved / maximum : 0;
    // The image is optional: a caller may pass null and use only the returned fraction.
    if (progress != nullptr) progress->SetFillAmount(fill);
    return fill;
}

}  // namespace Quillamor::Mgrs
