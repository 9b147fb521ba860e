/*
 * Numbers the sound effects from 0 to 35 in the order of the clip fields in the collection, so a
 * value can be kept or passed as a plain int32_t.
 */
#pragma once

#include <cstdint>

namespace Quillamor::Mgrs {

// The game's sound effects; each plays the clip of the same name in the clip collection.
enum class SFXClipType : int32_t {
    BackgroundHumanEffectClip = 0,
    ClaimClip = 1,
    ClockTickClip = 2,
    DailyRouletteClip = 3,
    EnterShopClip = 4,
    PiggyBankShakeClip = 5,
    PiggyBankSmashClip = 6,
    SuccessBuyCoinsClip = 7,
    WheelGetResultClip = 8,
    SpinStartClip = 9,
    EnterBonusGameClip = 10,
    EnterFreeSpinClip = 11,
    BonusGameLoseClip = 12,
    BonusGameWinClip = 13,
    FreeSpinWinClip = 14,
    NormalSlotWinClip = 15,
    NormalSlotWinCoinCountClip = 16,
    ScatterWinClip = 17,
    SlotMacBetChangeBtnClip = 18,
    SlotMacLineBtnClip = 19,
    SlotMacPressBtnClip = 20,
    SlotMacSpinLoop1Clip = 21,
    SlotMacSpinLoop2Clip = 22,
    SlotMacSpinLoop3Clip = 23,
    SlotMacSpinLoop4Clip = 24,
    SlotMacSpinLoop5Clip = 25,
    SlotMacSpinLoop6Clip = 26,
    SlotMacSpinLoop7aClip = 27,
    SlotMacSpinLoop7bClip = 28,
    WildWinClip = 29,
    WinLarge7secsClip = 30,
    // From here on the names drop the Clip ending, and FerverMode is not spelled like the field
    // _feverModeClip, so a field name cannot be built from the enumerator's text.
    GetTwoScatter = 31,
    FerverMode = 32,
    StartFreeSpin = 33,
    TournamentEnd = 34,
    TournamentStart = 35,
};

// Last value plus one, as the values have no gaps: 35 + 1 = 36.
inline constexpr int32_t kSFXClipTypeCount = 36;

}  // namespace Quillamor::Mgrs
