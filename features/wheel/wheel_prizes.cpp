#include "features/wheel/wheel_prizes.h"

#include <array>
#include <cstdint>

#include "platform/data/try_parse.h"

namespace Quillamor::UIs {
namespace {

constexpr std::array<int64_t, kWheelSegments> kFreeBasePrizes{50000, 100000, 150000, 250000, 400000, 500000, 2500000, 5000000};
constexpr int64_t kFriendPrize = 5000;

}  // namespace

int WheelSegmentIndex(std::string_view sortKey) {
    int32_t segment = 0;
    if (!quill::data::TryParse(sortKey, segment) || segment < 1 || segment > kWheelSegments) return -1;
    return segment - 1;
}

quill::data::Decimal FreeWheelPrize(int segmentIndex, std::string_view rouletteBonus, int friends) {
    using quill::data::Decimal;
    Decimal bonus;
    if (!quill::data::TryParse(rouletteBonus, bonus)) bonus = Decimal();
    const Decimal base(segmentIndex >= 0 && segmentIndex < kWheelSegments ? kFreeBasePrizes[segmentIndex] : 0);
    const Decimal prize = Decimal::Multiply(base, bonus).value_or(Decimal());
    return Decimal::Add(prize, Decimal(kFriendPrize * friends)).value_or(prize);
}

}  // namespace Quillamor::UIs
