#include "lobby/effects/game_resource_type.h"

#include <array>
#include <cstdint>
#include <utility>

using quill::data::Decimal;

std::string_view GameResourceTypeName(GameResourceType type) {
    switch (type) {
        case GameResourceType::None: return "None";
        case GameResourceType::Coin: return "Coin";
        case GameResourceType::LvExp: return "LvExp";
        case GameResourceType::VipExp: return "VipExp";
        case GameResourceType::FreeWheel: return "FreeWheel";
        case GameResourceType::ProgressBar: return "ProgressBar";
        case GameResourceType::piggyBank: return "piggyBank";
    }
    return "None";
}

namespace {

using Band = std::pair<int64_t, GameResourceDataModel>;

// The first band whose upper bound the amount does not pass; above every bound, `top`.
template <size_t N>
GameResourceDataModel BandOf(const Decimal& amount, const std::array<Band, N>& bands, GameResourceDataModel top) {
    for (const auto& [bound, model] : bands)
        if (amount <= Decimal(bound)) return model;
    return top;
}

}  // namespace

GameResourceDataModel getCoinModel(const Decimal& amount) {
    using M = GameResourceDataModel;
    if (amount <= Decimal(0)) return M::m25;
    static constexpr std::array<Band, 7> kBands{{{30000, M::m5}, {90000, M::m10}, {150000, M::m25}, {500000, M::m50},
                                                 {1500000, M::m75}, {5000000, M::m100}, {15000000, M::m200}}};
    return BandOf(amount, kBands, M::m500);
}

GameResourceDataModel getPiggyModel(const Decimal& amount) {
    using M = GameResourceDataModel;
    if (amount <= Decimal(0)) return M::m5;
    static constexpr std::array<Band, 5> kBands{
        {{400, M::m5}, {8000, M::m10}, {40000, M::m25}, {200000, M::m50}, {400000, M::m75}}};
    return BandOf(amount, kBands, M::m100);
}
