#include "server/state/player_mgr_player_info_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/data/try_parse.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/view_handler_of_scene.h"
#include "server/ties/coin_flight.h"
#include "server/ties/slot_machine_state.h"

namespace Quillamor::Mgrs {
namespace {

using quill::data::Decimal;

Decimal ChipSum(const PlayerData& record) {
    Decimal balance;
    for (const Asset& asset : record.assets) {
        if (asset.typeCode != PlayerMgr_PlayerInfoHandler::kChipTypeCode) continue;
        auto sum = Decimal::Add(balance, ParsedOrZero<Decimal>(asset.amount));
        if (!sum) {
            // Holdings beyond what a decimal can count: say so rather than show a smaller balance.
            GameLogWarning(DebugMsgCategory::GameInfo, "The coin holdings exceed the largest balance; showing the largest");
            return balance.IsNegative() ? Decimal::MinValue() : Decimal::MaxValue();
        }
        balance = *sum;
    }
    return balance;
}

// The last "CHIP" holding of that sub-code, or null.
Asset* LastChips(PlayerData& record, std::string_view subCode) {
    Asset* found = nullptr;
    for (Asset& asset : record.assets)
        if (asset.typeCode == PlayerMgr_PlayerInfoHandler::kChipTypeCode && asset.typeSubCode == subCode) found = &asset;
    return found;
}

// Takes what it can of `remaining` from the holding (never below 0) and writes the new amount
// back as text; a holding whose amount does not parse is left alone.
void Spend(Asset* chips, Decimal& remaining) {
    Decimal held;
    if (chips == nullptr || !quill::data::TryParse(chips->amount, held)) return;
    if (held > remaining) {
        held = *Decimal::Subtract(held, remaining);  // both positive, held the larger: no overflow
        remaining = Decimal();
    } else {
        if (held > Decimal()) remaining = *Decimal::Subtract(remaining, held);
        held = Decimal();
    }
    chips->amount = held.ToString();
}

}  // namespace

void PlayerMgr_PlayerInfoHandler::InitPlayerInfo(std::shared_ptr<PlayerData> record) {
    if (record == nullptr) {
        GameLogError(DebugMsgCategory::GameInfo, "A player record that is not there was not stored");
        return;
    }
    _inited = true;
    const Decimal oldBalance = GetCoin();
    const Decimal newBalance = ChipSum(*record);
    ICoinFlight* flight = Quillamor::Frameworks::Provided<ICoinFlight>();
    if (flight != nullptr && CoinsFly(oldBalance, newBalance))
        flight->PlayCoins(Decimal::Subtract(newBalance, oldBalance).value_or(Decimal::MaxValue()));
    isFirstInit = false;
    _playerInfo = std::move(record);
    _updatePlayerInfoCB(_playerInfo);
}

// A win flies when its refreshed balance arrives: in a room outside free spins, or in the lobby
// once the first balance after start is known.
bool PlayerMgr_PlayerInfoHandler::CoinsFly(const Decimal& oldBalance, const Decimal& newBalance) const {
    if (newBalance <= oldBalance || _playerInfo == nullptr) return false;
    const ISlotMachineState* slotMachine = Quillamor::Frameworks::Provided<ISlotMachineState>();
    return slotMachine != nullptr ? !slotMachine->IsFreeSpin() : !isFirstInit;
}

Decimal PlayerMgr_PlayerInfoHandler::GetCoin() const { return _playerInfo != nullptr ? ChipSum(*_playerInfo) : Decimal(); }

void PlayerMgr_PlayerInfoHandler::UseCoin(const Decimal& amount) {
    if (amount <= Decimal() || _playerInfo == nullptr) return;
    Decimal remaining = amount;
    Spend(LastChips(*_playerInfo, kGiftChipSubCode), remaining);
    Spend(LastChips(*_playerInfo, kPaidChipSubCode), remaining);
    UpdatePlayerInfo();
}

Decimal PlayerMgr_PlayerInfoHandler::GetPlayerAssetAmount(const std::string& typeCode) const {
    if (_playerInfo != nullptr)
        for (const Asset& asset : _playerInfo->assets)
            if (asset.typeCode == typeCode) return ParsedOrZero<Decimal>(asset.amount);
    return Decimal::MinValue();
}

void PlayerMgr_PlayerInfoHandler::AddUpdatePlayerInfoCB(const Observer& observer) {
    _updatePlayerInfoCB += observer;
    if (_inited) observer(_playerInfo);
}

void PlayerMgr_PlayerInfoHandler::UpdatePlayerInfo() {
    if (UIMgr_UIViewHandler* views = ViewHandlerOfScene()) views->UpdateUIOverlayLobbyTopBarText();
}

}  // namespace Quillamor::Mgrs
