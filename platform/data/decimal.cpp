/*
 * Implements a decimal number held as a 96-bit whole mantissa, a count of decimal places and a
 * sign, so 1.50 is 150 with scale 2. Addition and multiplication first try 128-bit arithmetic and
 * otherwise go to 256 bits, from where Fit drops digits and rounds half to even until the result
 * fits. Division develops its quotient in 128 bits under the same tie rule. A result too large
 * even without decimal places comes back empty. Make does no range check, so its callers must pass
 * a mantissa and scale that fit.
 */
#include "platform/data/decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quill::data {

using detail::kMax96;
using detail::kPow10;
using detail::UInt128;
using detail::UInt256;

namespace {

// 10^19 is the largest power of ten in 64 bits, so larger ones are a product of two table entries:
// 10^28 is 10^19 * 10^9.
UInt128 Pow10Wide(int n) {
    return n <= 19 ? UInt128(kPow10[n]) : UInt128(kPow10[19]) * kPow10[n - 19];
}

int BitLength(const UInt256& v) {
    for (int i = 3; i >= 0; --i) {
        if (v.limb[i] != 0) return i * 64 + 64 - __builtin_clzll(v.limb[i]);
    }
    return 0;
}

// Decimal digits that must go before `value` can fit 96 bits, never more than certainly needed
// (each digit removes at least 3 bits; 10^k > 2^(3k)).
int DigitsOverBitLimit(const UInt256& value) { return std::max(0, (BitLength(value) - 96) / 4); }

}  // namespace

Decimal Decimal::Make(UInt128 mantissa, int scale, bool negative) {
    Decimal d;
    d._low = static_cast<uint64_t>(mantissa);
    d._high = static_cast<uint32_t>(mantissa >> 64);
    d._scale = static_cast<uint8_t>(scale);
    // Zero gets no minus sign. Compare decides by sign first and would otherwise put -0 below 0.
    d._negative = negative && mantissa != 0;
    return d;
}

Decimal Decimal::MaxValue() { return Make(kMax96, 0, false); }
Decimal Decimal::MinValue() { return Make(kMax96, 0, true); }

std::optional<Decimal> Decimal::Fit(UInt256 value, int scale, bool negative, bool sticky) {
    uint64_t last = 0;  // the most recently dropped digit
    while (scale > kMaxScale || !value.FitsIn96Bits()) {
        if (scale == 0) return std::nullopt;
        // Drops as many digits at once as scale or bit length surely demands, at least one. The
        // cap of 19 keeps the divisor in 64 bits, and the cap of `scale` keeps the scale from
        // going negative.
        int drop = std::clamp(std::max(scale - kMaxScale, DigitsOverBitLimit(value)), 1, std::min(scale, 19));
        uint64_t rem = value.DivideBy(kPow10[drop]);
        // Rounding needs the last dropped digit and whether anything below it was nonzero.
        // Dropping two digits of 1250 gives last 5 and a clean tie, so 12 stays even; 1251 sets
        // sticky and gives 13.
        sticky = sticky || last != 0 || rem % kPow10[drop - 1] != 0;
        last = rem / kPow10[drop - 1];
        scale -= drop;
    }
    if (last > 5 || (last == 5 && (sticky || value.IsOdd()))) {
        value.MultiplyAdd(1, 1);
        // Only 2^96 itself can overflow here; it ends in 6, so one more digit rounds without a tie.
        if (!value.FitsIn96Bits()) return Fit(value, scale, negative, false);
    }
    return Make(value.Low128(), scale, negative);
}

std::optional<Decimal> Decimal::Add(const Decimal& a, const Decimal& b) {
    if (a._scale == b._scale && a._negative == b._negative) {
        // Two 96-bit mantissas cannot overflow 128 bits. A sum above 96 bits goes on to the wide
        // path, where it may give up a decimal place.
        UInt128 sum = a.Mantissa() + b.Mantissa();
        if (sum <= kMax96) return Make(sum, a._scale, a._negative);
    }
    int scale = std::max(a._scale, b._scale);
    UInt256 x = UInt256::From(a.Mantissa());
    UInt256 y = UInt256::From(b.Mantissa());
    x.ScaleUp(scale - a._scale);
    y.ScaleUp(scale - b._scale);
    if (a._negative == b._negative) {
        x.Add(y);
        return Fit(x, scale, a._negative, false);
    }
    // The smaller magnitude is taken from the larger, whose sign the result keeps.
    if (x.Compare(y) >= 0) {
        x.Subtract(y);
        return Fit(x, scale, a._negative, false);
    }
    y.Subtract(x);
    return Fit(y, scale, b._negative, false);
}

std::optional<Decimal> Decimal::Subtract(const Decimal& a, const Decimal& b) { return Add(a, -b); }

std::optional<Decimal> Decimal::Multiply(const Decimal& a, const Decimal& b) {
    bool negative = a._negative != b._negative;
    int scale = a._scale + b._scale;
    if (a._high == 0 && b._high == 0 && scale <= kMaxScale) {
        UInt128 product = UInt128(a._low) * b._low;
        if (product <= kMax96) return Make(product, scale, negative);
    }
    return Fit(UInt256::Product(a.Mantissa(), b.Mantissa()), scale, negative, false);
}

std::optional<Decimal> Decimal::Divide(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) return std::nullopt;
    const UInt128 divisor = b.Mantissa();
    const bool negative = a._negative != b._negative;
    const int natural = a._scale - b._scale;
    UInt128 q = a.Mantissa() / divisor;
    UInt128 r = a.Mantissa() % divisor;
    int scale = natural;
    // Quotient digits in steps of up to 9 (r < 2^96, so r * 10^9 fits 128 bits), first up to scale 0,
    // then, while a remainder is left, as many places as fit 96 bits and 28 places.
    const bool exact = r == 0;
    // The scale is negative when the divisor has more places than the dividend. 6 / 0.5 starts as
    // 6 / 5 at scale -1 with q 1 and r 1; one more digit gives 12 at scale 0.
    for (int k = std::min(9, -scale); scale < 0; k = std::min(9, -scale)) {
        UInt128 rp = r * kPow10[k];
        q = q * kPow10[k] + rp / divisor;
        r = rp % divisor;
        scale += k;
        if (q > kMax96) return std::nullopt;
    }
    for (int k = std::min(9, kMaxScale - scale); r != 0 && k > 0;) {
        UInt128 rp = r * kPow10[k];
        UInt128 next = q * kPow10[k] + rp / divisor;
        if (next > kMax96) {
            // A step that overflows 96 bits is retried with fewer digits; k reaching 0 ends the
            // loop.
            --k;
            continue;
        }
        q = next;
        r = rp % divisor;
        scale += k;
        k = std::min(9, kMaxScale - scale);
    }
    if (r != 0 && (2 * r > divisor || (2 * r == divisor && (q & 1) != 0))) {
        ++q;
        if (q > kMax96) return Fit(UInt256::From(q), scale, negative, false);
    }
    // Places added beyond the natural scale only to hold a fraction lose their trailing zeros.
    while (!exact && scale > std::max(natural, 0) && q % 10 == 0) {
        // 1 / 4 is developed nine places at once, as 0.250000000, and comes back to 0.25. An exact
        // 1.50 / 1 skips this and keeps its scale of 2.
        q /= 10;
        --scale;
    }
    return Make(q, scale, negative);
}

Decimal Decimal::operator-() const { return Make(Mantissa(), _scale, !_negative); }

Decimal Decimal::Abs() const { return Make(Mantissa(), _scale, false); }

Decimal Decimal::Round(int decimals, RoundingMode mode) const {
    decimals = std::clamp(decimals, 0, kMaxScale);
    if (_scale <= decimals) return *this;
    const UInt128 unit = Pow10Wide(_scale - decimals);
    UInt128 q = Mantissa() / unit;
    const UInt128 r = Mantissa() % unit;
    bool up = false;
    // The mantissa is a magnitude, so the directed modes need the sign: -2.1 toward negative
    // infinity goes up in magnitude to -3. For 2.5 at 0 decimals, q is 2 and r is half of unit,
    // giving 2 with ToEven and 3 with AwayFromZero.
    switch (mode) {
        case RoundingMode::ToEven: up = 2 * r > unit || (2 * r == unit && (q & 1) != 0); break;
        case RoundingMode::AwayFromZero: up = 2 * r >= unit; break;
        case RoundingMode::ToZero: break;
        case RoundingMode::ToNegativeInfinity: up = r != 0 && _negative; break;
        case RoundingMode::ToPositiveInfinity: up = r != 0 && !_negative; break;
    }
    // At least one digit was dropped, so q + 1 still fits 96 bits.
    return Make(up ? q + 1 : q, decimals, _negative);
}

std::optional<int64_t> Decimal::ToInt64() const {
    const UInt128 whole = Mantissa() / Pow10Wide(_scale);
    constexpr UInt128 kMaxPositive = std::numeric_limits<int64_t>::max();
    if (whole > kMaxPositive + (_negative ? 1 : 0)) return std::nullopt;
    if (!_negative || whole == 0) return static_cast<int64_t>(whole);
    // For -2^63, negating `whole` directly would not fit int64_t; this computes -(2^63 - 1) - 1.
    return -static_cast<int64_t>(whole - 1) - 1;
}

std::optional<uint64_t> Decimal::ToUInt64() const {
    const UInt128 whole = Mantissa() / Pow10Wide(_scale);
    // The fraction is cut first, so -0.5 gives 0 while -1 is refused.
    if (whole > std::numeric_limits<uint64_t>::max() || (_negative && whole != 0)) return std::nullopt;
    return static_cast<uint64_t>(whole);
}

double Decimal::ToDouble() const {
    // The shortest exact text read back by the standard library is correctly rounded.
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a._negative != b._negative) return a._negative ? -1 : 1;
    int magnitude;
    if (a._scale == b._scale) {
        magnitude = a.Mantissa() == b.Mantissa() ? 0 : (a.Mantissa() < b.Mantissa() ? -1 : 1);
    } else {
        int scale = std::max(a._scale, b._scale);
        UInt256 x = UInt256::From(a.Mantissa());
        UInt256 y = UInt256::From(b.Mantissa());
        x.ScaleUp(scale - a._scale);
        y.ScaleUp(scale - b._scale);
        magnitude = x.Compare(y);
    }
    // Between two negatives the larger magnitude is the smaller number.
    return a._negative ? -magnitude : magnitude;
}

}  // namespace quill::data
