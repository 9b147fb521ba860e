#include "core/settings/common.h"

#include <algorithm>
#include <array>

namespace {

using quill::data::Decimal;
using quill::data::RoundingMode;

constexpr int kLongestPlainLength = 18;

// The suffix of `divisions` divisions by 1000: "K", "M", "B", "T", then "aa", "bb", ... "zz".
std::string SuffixOf(int divisions) {
    static constexpr std::array<const char*, 4> kFirst = {"K", "M", "B", "T"};
    if (divisions <= static_cast<int>(kFirst.size())) return kFirst[divisions - 1];
    const char letter = static_cast<char>('a' + divisions - static_cast<int>(kFirst.size()) - 1);
    return std::string(2, letter);
}

// The length of the number written with "####": the whole part rounded half away from zero,
// without separators, a minus sign included; zero writes nothing.
int HashFormatLength(const Decimal& number) {
    const Decimal whole = number.Round(0, RoundingMode::AwayFromZero);
    return whole.IsZero() ? 0 : static_cast<int>(whole.ToString().size());
}

}  // namespace

std::string Common::NumberFormat(const Decimal& number) {
    const int length = HashFormatLength(number);
    if (length <= kLongestPlainLength) return number.ToStringN(0);
    // Every division leaves 3 fewer digits; stop once at most 21 characters would remain, so 16
    // to 18 digits are shown. A decimal has at most 29 digits, so "T" is the last suffix reached.
    const int divisions = std::max(1, (length - kLongestPlainLength + 2) / 3);
    Decimal divided = number;
    for (int i = 0; i < divisions; ++i)
        if (auto smaller = Decimal::Divide(divided, Decimal(1000))) divided = *smaller;
    return divided.ToStringN(0) + SuffixOf(divisions);
}
