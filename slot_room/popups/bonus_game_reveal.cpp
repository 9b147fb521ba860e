#include "slot_room/popups/bonus_game_reveal.h"

#include <algorithm>
#include <cctype>

#include "platform/data/try_parse.h"

namespace Quillamor::UIs {

namespace {

using quill::data::Decimal;
using Quillamor::Mgrs::SFXClipType;

constexpr const char* kLosingText = "Boom";

BonusGameReveal Losing(const Decimal& total) {
    return BonusGameReveal{total, false, kLosingText, SFXClipType::BonusGameLoseClip, {}};
}

BonusGameReveal Winning(const Decimal& total, std::string text) {
    return BonusGameReveal{total, true, std::move(text), SFXClipType::BonusGameWinClip, {}};
}

Decimal Times(const Decimal& total, const Decimal& factor) { return Decimal::Multiply(total, factor).value_or(total); }

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    return lowered;
}

BonusGameReveal Coin(const Decimal& amount, const Decimal& total) {
    if (amount <= Decimal()) return Losing(total);
    return Winning(Decimal::Add(total, amount).value_or(total), amount.ToStringN(0));
}

// A factor on the total won so far; on no total yet, the factor times the bet.
BonusGameReveal BetFactor(const Decimal& amount, const std::string& received, const Decimal& total, const Decimal& bet) {
    if (amount < Decimal()) return Losing(total);
    if (total > Decimal()) return Winning(Times(total, amount), "X" + received);
    return Winning(Decimal::Add(total, Times(amount, bet)).value_or(total), "X" + received);
}

BonusGameReveal CoinFactor(const Decimal& amount, const std::string& received, const Decimal& total) {
    if (amount <= Decimal()) return Losing(total);
    if (total > Decimal()) return Winning(Times(total, amount), "X" + received);
    BonusGameReveal reveal = Winning(total, "X" + received);
    reveal.error = "Coin Factor is invalid : " + received;
    return reveal;
}

}  // namespace

bool IsRevealType(std::string_view levelType) {
    const std::string type = Lowered(levelType);
    return type == "coin" || type == "betmulti" || type == "coinmulti";
}

std::optional<BonusGameReveal> RevealPick(std::string_view levelType, const std::string& amount, const Decimal& total,
                                          const Decimal& bet) {
    Decimal value;
    if (!quill::data::TryParse(amount, value)) value = Decimal();  // a text that does not parse counts as 0
    const std::string type = Lowered(levelType);
    if (type == "coin") return Coin(value, total);
    if (type == "betmulti") return BetFactor(value, amount, total, bet);
    if (type == "coinmulti") return CoinFactor(value, amount, total);
    return std::nullopt;
}

}  // namespace Quillamor::UIs
