/*
 * Maps effect types to the collection's clip members through one constant table, whose entries
 * pair a field name with a pointer to member. The look-ups by type share EntryOf, which checks the
 * range and returns the entry, and each then takes the member or the name from it. Fields walks
 * the same table, so a clip's position and name there decide both which effect plays it and what
 * the visitor sees.
 */
#include "core/audio/sfx_clip_collection.h"

#include <array>
#include <string_view>

namespace Quillamor::Mgrs {

namespace {

// The member pointer is not tied to an object, so one table serves every collection: it is applied
// to `this` at the point of use.
struct ClipField {
    std::string_view name;
    SFXClipCollection::Clip SFXClipCollection::*member;
};

// In the order of the enumeration: entry i belongs to the effect of value i.
constexpr std::array<ClipField, kSFXClipTypeCount> kClipFields{{
    {"_backgroundHumanEffectClip", &SFXClipCollection::_backgroundHumanEffectClip},
    {"_claimClip", &SFXClipCollection::_claimClip},
    {"_clockTickClip", &SFXClipCollection::_clockTickClip},
    {"_dailyRouletteClip", &SFXClipCollection::_dailyRouletteClip},
    {"_enterShopClip", &SFXClipCollection::_enterShopClip},
    {"_piggyBankShakeClip", &SFXClipCollection::_piggyBankShakeClip},
    {"_piggyBankSmashClip", &SFXClipCollection::_piggyBankSmashClip},
    {"_successBuyCoinsClip", &SFXClipCollection::_successBuyCoinsClip},
    {"_wheelGetResultClip", &SFXClipCollection::_wheelGetResultClip},
    {"_spinStartClip", &SFXClipCollection::_spinStartClip},
    {"_enterBonusGameClip", &SFXClipCollection::_enterBonusGameClip},
    {"_enterFreeSpinClip", &SFXClipCollection::_enterFreeSpinClip},
    {"_bonusGameLoseClip", &SFXClipCollection::_bonusGameLoseClip},
    {"_bonusGameWinClip", &SFXClipCollection::_bonusGameWinClip},
    {"_freeSpinWinClip", &SFXClipCollection::_freeSpinWinClip},
    {"_normalSlotWinClip", &SFXClipCollection::_normalSlotWinClip},
    {"_normalSlotWinCoinCountClip", &SFXClipCollection::_normalSlotWinCoinCountClip},
    {"_scatterWinClip", &SFXClipCollection::_scatterWinClip},
    {"_slotMacBetChangeBtnClip", &SFXClipCollection::_slotMacBetChangeBtnClip},
    {"_slotMacLineBtnClip", &SFXClipCollection::_slotMacLineBtnClip},
    {"_slotMacPressBtnClip", &SFXClipCollection::_slotMacPressBtnClip},
    {"_slotMacSpinLoop1Clip", &SFXClipCollection::_slotMacSpinLoop1Clip},
    {"_slotMacSpinLoop2Clip", &SFXClipCollection::_slotMacSpinLoop2Clip},
    {"_slotMacSpinLoop3Clip", &SFXClipCollection::_slotMacSpinLoop3Clip},
    {"_slotMacSpinLoop4Clip", &SFXClipCollection::_slotMacSpinLoop4Clip},
    {"_slotMacSpinLoop5Clip", &SFXClipCollection::_slotMacSpinLoop5Clip},
    {"_slotMacSpinLoop6Clip", &SFXClipCollection::_slotMacSpinLoop6Clip},
    {"_slotMacSpinLoop7aClip", &SFXClipCollection::_slotMacSpinLoop7aClip},
    {"_slotMacSpinLoop7bClip", &SFXClipCollection::_slotMacSpinLoop7bClip},
    {"_wildWinClip", &SFXClipCollection::_wildWinClip},
    {"_winLarge7secsClip", &SFXClipCollection::_winLarge7secsClip},
    {"_getTwoScatterClip", &SFXClipCollection::_getTwoScatterClip},
    {"_feverModeClip", &SFXClipCollection::_feverModeClip},
    {"_startFreeSpin", &SFXClipCollection::_startFreeSpin},
    {"_tournamentEnd", &SFXClipCollection::_tournamentEnd},
    {"_tournamentStart", &SFXClipCollection::_tournamentStart},
}};

// The entry of `type`; null outside the enumeration.
const ClipField* EntryOf(SFXClipType type) {
    // The enumeration can hold a value cast from any integer, so both ends are checked. The
    // negative test must come before the cast to size_t, which would turn -1 into a huge index.
    // Value 1 gives the _claimClip entry, and a value equal to kSFXClipTypeCount gives null.
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= kSFXClipTypeCount) return nullptr;
    return &kClipFields[static_cast<size_t>(index)];
}

}  // namespace

SFXClipCollection::Clip* SFXClipCollection::FieldOf(SFXClipType type) {
    // The pointer returned leads into this collection, so it can be used to replace the clip and
    // is valid only as long as the collection lives.
    const ClipField* entry = EntryOf(type);
    return entry != nullptr ? &(this->*entry->member) : nullptr;
}

SFXClipCollection::Clip SFXClipCollection::ClipOf(SFXClipType type) const {
    const ClipField* entry = EntryOf(type);
    // Null has two meanings here: a type outside the enumeration, or a field with no clip set.
    // FieldOf tells them apart, as it returns null only for the first.
    return entry != nullptr ? this->*entry->member : nullptr;
}

std::string_view SFXClipCollection::FieldName(SFXClipType type) {
    const ClipField* entry = EntryOf(type);
    // The view refers to a string literal in the table, so it stays valid without any collection;
    // an empty view means the type is out of range.
    return entry != nullptr ? entry->name : std::string_view{};
}

void SFXClipCollection::Fields(quill::engine::FieldVisitor& v) {
    for (const ClipField& field : kClipFields) v(field.name, this->*field.member);
}

}  // namespace Quillamor::Mgrs
