#include "slot_room/bet/slot_mgr_slot_interaction_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_all_casino_n_room_handler.h"
#include "server/state/game_mgr_casino_room_slot_bet_handler.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/player_mgr.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/ties/slot_machine_state.h"

namespace Quillamor::Mgrs {

namespace {

using quill::data::Decimal;

constexpr const char* kWrongRoom = "Error with wrong room info";
constexpr const char* kWrongRoomOnDecreaseBet = "Error will wrong room info";
constexpr const char* kNoStake = "The room has no lines or no bets to play; it cannot spin";

int32_t Wrapped(int32_t index, size_t size) {
    const auto count = static_cast<int32_t>(size);
    return ((index % count) + count) % count;
}

}  // namespace

void SlotMgr_SlotInteractionHandler::Awake() {
    Quillamor::Frameworks::Provide<Quillamor::API::ISpinBetSource>(this);
    Quillamor::Frameworks::Provide<Quillamor::UIs::IInGameBottomBarTexts>(this);
}

SlotMgr_SlotInteractionHandler::Lists SlotMgr_SlotInteractionHandler::RoomLists(const char* error) const {
    const auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    const auto* room = rooms != nullptr ? rooms->getRoomByID(std::to_string(rooms->_selectedCasinoId),
                                                             std::to_string(rooms->_selectedRoomIndex))
                                        : nullptr;
    if (room == nullptr || room->betPayLine.empty() || room->betPayLineAmount.empty()) {
        GameLogError(DebugMsgCategory::GameInfo, error);
        return {};
    }
    return {&room->betPayLine, &room->betPayLineAmount};
}

void SlotMgr_SlotInteractionHandler::TakeLines(const Lists& lists, int32_t index) {
    _curLineCountConfigIndex = index;
    _curLineCount = ParsedOrZero<int32_t>((*lists.lines)[index]);
}

void SlotMgr_SlotInteractionHandler::TakeBet(const Lists& lists, int32_t index) {
    _curBetAmountConfigIndex = index;
    _curBetAmount = ParsedOrZero<Decimal>((*lists.bets)[index]);
}

void SlotMgr_SlotInteractionHandler::Init() {
    const Lists lists = RoomLists(kNoStake);
    if (lists.lines == nullptr) {
        _curLineCount = 0;
        _curBetAmount = Decimal();
    } else {
        TakeLines(lists, static_cast<int32_t>(lists.lines->size()) - 1);
        TakeBet(lists, 0);
    }
    RefreshBottomBarExceptTotalWin();
}

void SlotMgr_SlotInteractionHandler::StepLines(int32_t step, const char* error) {
    const Lists lists = RoomLists(error);
    if (lists.lines == nullptr) return;
    TakeLines(lists, Wrapped(_curLineCountConfigIndex + step, lists.lines->size()));
    RefreshBottomBarExceptTotalWin();
}

void SlotMgr_SlotInteractionHandler::StepBet(int32_t step, const char* error) {
    const Lists lists = RoomLists(error);
    if (lists.lines == nullptr) return;
    TakeBet(lists, Wrapped(_curBetAmountConfigIndex + step, lists.bets->size()));
    RefreshBottomBarExceptTotalWin();
}

void SlotMgr_SlotInteractionHandler::IncreaseLines() { StepLines(+1, kWrongRoom); }
void SlotMgr_SlotInteractionHandler::DecreaseLines() { StepLines(-1, kWrongRoom); }
void SlotMgr_SlotInteractionHandler::IncreaseBet() { StepBet(+1, kWrongRoom); }
void SlotMgr_SlotInteractionHandler::DecreaseBet() { StepBet(-1, kWrongRoomOnDecreaseBet); }

void SlotMgr_SlotInteractionHandler::MaxBet() {
    const Lists lists = RoomLists(kWrongRoom);
    if (lists.lines == nullptr) return;
    TakeLines(lists, static_cast<int32_t>(lists.lines->size()) - 1);
    TakeBet(lists, static_cast<int32_t>(lists.bets->size()) - 1);
    RefreshBottomBarExceptTotalWin();
}

Decimal SlotMgr_SlotInteractionHandler::Coins() {
    const auto* players = PlayerMgr::Find(&PlayerMgr::_playerInfoHandler);
    return players != nullptr ? players->GetCoin() : Decimal();
}

Decimal SlotMgr_SlotInteractionHandler::GetCurTotalBetCost() const {
    return Decimal::Multiply(_curLineCount, _curBetAmount).value_or(Decimal());
}

bool SlotMgr_SlotInteractionHandler::HasEnoughCoins() const { return Coins() >= GetCurTotalBetCost(); }

void SlotMgr_SlotInteractionHandler::canPlayBet() {
    const Lists lists = RoomLists(kWrongRoom);
    if (lists.lines == nullptr) return;
    const Decimal coins = Coins();
    for (auto line = lists.lines->rbegin(); line != lists.lines->rend(); ++line) {
        for (auto bet = lists.bets->rbegin(); bet != lists.bets->rend(); ++bet) {
            _curLineCount = ParsedOrZero<int32_t>(*line);
            _curBetAmount = ParsedOrZero<Decimal>(*bet);
            if (coins > GetCurTotalBetCost()) {
                RefreshBottomBarExceptTotalWin();
                return;
            }
        }
    }
    RefreshBottomBarExceptTotalWin();
}

void SlotMgr_SlotInteractionHandler::OnShortOfCoins() {
    canPlayBet();
    if (Coins() >= RevivalLimit()) return;
    UIMgr* ui = UIMgr::instance();
    if (ui != nullptr && ui->_uiPopupHandler) ui->_uiPopupHandler->CreateUIPopup(PopUpUIType::RevivalPackage, {}, nullptr, 0, false, false);
}

bool SlotMgr_SlotInteractionHandler::IsReadyToSpin() {
    if (!HasStake()) {
        GameLogError(DebugMsgCategory::GameInfo, kNoStake);
        return false;
    }
    if (HasEnoughCoins()) return true;
    OnShortOfCoins();
    return false;
}

void SlotMgr_SlotInteractionHandler::UpdateLineCount(quill::ui::Text& text) const { text.text = Decimal(_curLineCount).ToStringN(0); }
void SlotMgr_SlotInteractionHandler::UpdateBetAmount(quill::ui::Text& text) const { text.text = _curBetAmount.ToStringN(0); }
void SlotMgr_SlotInteractionHandler::UpdateTotalBet(quill::ui::Text& text) const { text.text = GetCurTotalBetCost().ToStringN(0); }

void SlotMgr_SlotInteractionHandler::UpdateTotalWin(CountingNumberText& counter) const {
    const auto* machine = Quillamor::Frameworks::Provided<ISlotMachineState>();
    const bool freeSpin = machine != nullptr && machine->IsScatterEffect();
    const auto* result = GameMgr::Find(&GameMgr::_casinoRoomSlotBetHandler);
    const Decimal amount = freeSpin ? machine->AccumulatedScatterAmount() : result != nullptr ? result->GetCurTotalWinAmount() : Decimal();
    if (!freeSpin) counter.ForceReset();
    if (amount > Decimal()) {
        counter.SetCountingText(amount.ToString(), false, "");
    } else {
        counter.SetText(amount.ToStringN(0));
    }
}

void SlotMgr_SlotInteractionHandler::RefreshBottomBarExceptTotalWin() {
    UIMgr* ui = UIMgr::instance();
    if (ui == nullptr || !ui->_uiViewHandler) return;
    const UIMgr_UIViewHandler::InGameBottomBarIgnoreDict ignore{{Quillamor::UIs::UIOverlayBar_InGameBottomBarFunctionType::TotalWin, 0}};
    ui->_uiViewHandler->UpdateUIOverlayInGameBottomBarText(&ignore);
}

}  // namespace Quillamor::Mgrs
