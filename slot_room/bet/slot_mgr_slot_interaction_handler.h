#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/ui/text.h"
#include "server/ties/in_game_bottom_bar_texts.h"
#include "server/ties/spin_bet_source.h"

namespace Quillamor::Mgrs {

// The lines played and the bet per line in the room, chosen from the room's lists (the casino
// list's record of the selected casino and room, `betPayLine` and `betPayLineAmount`, ascending).
// A spin costs lines × bet; the spin request reads both through `ISpinBetSource`.
//
// A room whose record is missing or has an empty list has no stake: lines and bet read 0, the
// buttons change nothing and no spin is ready, so the spin button stays off.
class SlotMgr_SlotInteractionHandler : public quill::engine::Component, public Quillamor::API::ISpinBetSource,
                                       public Quillamor::UIs::IInGameBottomBarTexts {
    QUILL_COMPONENT(SlotMgr_SlotInteractionHandler)
public:
    int32_t revivalLimit = 6250;  // below this balance a short-of-coins moment offers the revival package
    int32_t _curLineCount = 5;
    int32_t _curLineCountConfigIndex = 0;
    quill::data::Decimal _curBetAmount = 5;
    int32_t _curBetAmountConfigIndex = 0;
    // The big-win effect of the spin is on screen; its popup clears the flag when it closes.
    bool isShowingWinEffect = false;
    bool isShowedWinEffect = false;

    void Fields(quill::engine::FieldVisitor& v) override { v("revivalLimit", revivalLimit); }

    quill::data::Decimal RevivalLimit() const { return revivalLimit; }
    int32_t curLineCount() const { return _curLineCount; }
    quill::data::Decimal curBetAmount() const { return _curBetAmount; }

    // At room entry: the most lines and the lowest bet. The handler lives in the room scene, so it
    // takes them when it starts there, after the entry has chosen the room (the entry flow runs
    // before the scene exists).
    void Init();
    // One step along the room's list, round from one end to the other.
    void IncreaseLines();
    void DecreaseLines();
    void IncreaseBet();
    void DecreaseBet();
    // The most lines and the highest bet.
    void MaxBet();

    quill::data::Decimal GetCurTotalBetCost() const;
    // The player's coins as the player store has them; 0 without one.
    static quill::data::Decimal Coins();
    // The player's coins cover the cost.
    bool HasEnoughCoins() const;
    // Lowers the stake to the first pair, most lines and highest bet first, that the coins exceed
    // (the lowest pair when none does); the list positions stay where the buttons left them.
    void canPlayBet();
    // Enough coins for the stake; otherwise the short-of-coins moment (below) and false.
    bool IsReadyToSpin();
    // The stake is lowered to what the coins afford, and the revival package is offered when the
    // coins are below `RevivalLimit`.
    void OnShortOfCoins();
    void ResetWinEffect() {
        isShowingWinEffect = false;
        isShowedWinEffect = false;
    }
    // The room has lines and a bet to play.
    bool HasStake() const { return _curLineCount > 0 && _curBetAmount > quill::data::Decimal(); }

    // The bottom bar's texts, written with "N0".
    void UpdateLineCount(quill::ui::Text& text) const override;
    void UpdateBetAmount(quill::ui::Text& text) const override;
    void UpdateTotalBet(quill::ui::Text& text) const override;
    // Outside free spins the counter starts again from 0; an amount above 0 is counted up to,
    // 0 shown at once.
    void UpdateTotalWin(Quillamor::Mgrs::CountingNumberText& counter) const override;

    int32_t CurrentLineNum() const override { return _curLineCount; }
    quill::data::Decimal CurrentBetAmount() const override { return _curBetAmount; }

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    struct Lists {
        const std::vector<std::string>* lines = nullptr;
        const std::vector<std::string>* bets = nullptr;
    };
    // The selected room's lists; empty `Lists` (logged with `error`) without a record or with an
    // empty list.
    Lists RoomLists(const char* error) const;
    void TakeLines(const Lists& lists, int32_t index);
    void TakeBet(const Lists& lists, int32_t index);
    void StepLines(int32_t step, const char* error);
    void StepBet(int32_t step, const char* error);
    // The bottom bar shows the stake; its total-win texts read 0.
    static void RefreshBottomBarExceptTotalWin();
};

}  // namespace Quillamor::Mgrs
