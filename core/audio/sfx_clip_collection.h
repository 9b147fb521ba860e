#pragma once

#include <memory>
#include <string_view>

#include "core/audio/sfx_clip_type.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Mgrs {

// One clip per sound effect, set on the scene object; any of them may be unset.
struct SFXClipCollection {
    using Clip = std::shared_ptr<quill::audio::AudioClip>;

    Clip _backgroundHumanEffectClip;
    Clip _claimClip;
    Clip _clockTickClip;
    Clip _dailyRouletteClip;
    Clip _enterShopClip;
    Clip _piggyBankShakeClip;
    Clip _piggyBankSmashClip;
    Clip _successBuyCoinsClip;
    Clip _wheelGetResultClip;
    Clip _spinStartClip;
    Clip _enterBonusGameClip;
    Clip _enterFreeSpinClip;
    Clip _bonusGameLoseClip;
    Clip _bonusGameWinClip;
    Clip _freeSpinWinClip;
    Clip _normalSlotWinClip;
    Clip _normalSlotWinCoinCountClip;
    Clip _scatterWinClip;
    Clip _slotMacBetChangeBtnClip;
    Clip _slotMacLineBtnClip;
    Clip _slotMacPressBtnClip;
    Clip _slotMacSpinLoop1Clip;
    Clip _slotMacSpinLoop2Clip;
    Clip _slotMacSpinLoop3Clip;
    Clip _slotMacSpinLoop4Clip;
    Clip _slotMacSpinLoop5Clip;
    Clip _slotMacSpinLoop6Clip;
    Clip _slotMacSpinLoop7aClip;
    Clip _slotMacSpinLoop7bClip;
    Clip _wildWinClip;
    Clip _winLarge7secsClip;
    Clip _getTwoScatterClip;
    Clip _feverModeClip;
    Clip _startFreeSpin;
    Clip _tournamentEnd;
    Clip _tournamentStart;

    // The clip field of `type`, or null for a value outside the enumeration.
    Clip* FieldOf(SFXClipType type);
    // Its clip; null when unset or outside the enumeration.
    Clip ClipOf(SFXClipType type) const;
    // The name of the clip field of `type` ("_claimClip"); empty outside the enumeration.
    static std::string_view FieldName(SFXClipType type);

    void Fields(quill::engine::FieldVisitor& v);
};

}  // namespace Quillamor::Mgrs
