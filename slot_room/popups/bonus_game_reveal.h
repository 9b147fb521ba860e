#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/audio/sfx_clip_type.h"
#include "platform/data/decimal.h"

namespace Quillamor::UIs {

// What one pick of the bonus game reveals on its button and does to the running total.
struct BonusGameReveal {
    quill::data::Decimal total;  // the running total after the pick
    bool totalApplied = false;   // false for a losing entry ("Boom"): the total text stays
    std::string buttonText;
    Quillamor::Mgrs::SFXClipType sound = Quillamor::Mgrs::SFXClipType::BonusGameWinClip;
    std::string error;  // logged by the game; empty when none
};

// "coin", "betmulti" or "coinmulti", any case.
bool IsRevealType(std::string_view levelType);

// The reveal of `amount` (as received) for a level of `levelType` ("coin", "betmulti" or
// "coinmulti", any case) on `total`, with the spin's per-line `bet`; empty for any other type.
// An amount or bet that does not parse counts as 0; a product that overflows keeps the total.
std::optional<BonusGameReveal> RevealPick(std::string_view levelType, const std::string& amount, const quill::data::Decimal& total,
                                          const quill::data::Decimal& bet);

}  // namespace Quillamor::UIs
