#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/wide_uint.h"

namespace quill::data {

enum class RoundingMode {
    ToEven,              // a half goes to the even neighbour (the arithmetic's own rounding)
    AwayFromZero,        // a half goes away from zero (number formatting)
    ToZero,              // truncation
    ToNegativeInfinity,  // floor
    ToPositiveInfinity,  // ceiling
};

// The money type: a 96-bit unsigned mantissa, a sign and a scale of 0 to 28 decimal places, so
// value = ±mantissa / 10^scale. Arithmetic is exact while the result fits; a result that needs
// more than 96 bits or 28 places is rounded half-to-even to fewer places, and one that cannot fit
// even with no places is an overflow, reported as an empty optional. Trailing zeros are kept as
// the scale says (1.50 stays 1.50), but equal values compare equal whatever their scale. Zero is
// never negative.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;

    // Every integer converts exactly, implicitly.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    constexpr Decimal(T value) {  // NOLINT(google-explicit-constructor)
        if constexpr (std::is_signed_v<T>) {
            _negative = value < 0;
            // -(value + 1) + 1 keeps the most negative value defined.
            _low = _negative ? static_cast<uint64_t>(-(static_cast<int64_t>(value) + 1)) + 1 : static_cast<uint64_t>(value);
        } else {
            _low = static_cast<uint64_t>(value);
        }
    }

    static Decimal MaxValue();  // 79228162514264337593543950335
    static Decimal MinValue();  // -79228162514264337593543950335

    // Invariant text: optional blanks, an optional leading sign, digits with an optional "." and
    // fraction (".5" and "5." are accepted), optional blanks. No group separators, no exponent, no
    // trailing sign. Digits beyond what fits are rounded half-to-even; a value too large for 96 bits
    // is a failure.
    static std::optional<Decimal> Parse(std::string_view text);

    // The shortest exact text with as many places as the scale: "1.50", "-0.005", "1000".
    std::string ToString() const;

    // The "N<decimals>" number format: thousands grouped with ",", "." before exactly `decimals`
    // places, rounded half away from zero; a value that rounds to zero has no minus sign.
    std::string ToStringN(int decimals) const;

    static std::optional<Decimal> Add(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Subtract(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b);
    // Up to 28-29 significant digits, rounded half-to-even; empty for a zero divisor or an overflow.
    static std::optional<Decimal> Divide(const Decimal& a, const Decimal& b);

    Decimal operator-() const;
    Decimal Abs() const;

    // Rounds to `decimals` places (clamped to 0..28); a value with fewer places is returned as is.
    Decimal Round(int decimals, RoundingMode mode) const;
    Decimal Truncate() const { return Round(0, RoundingMode::ToZero); }
    Decimal Floor() const { return Round(0, RoundingMode::ToNegativeInfinity); }
    Decimal Ceiling() const { return Round(0, RoundingMode::ToPositiveInfinity); }

    // The integer part (truncated toward zero); empty when it does not fit the target.
    std::optional<int64_t> ToInt64() const;
    std::optional<uint64_t> ToUInt64() const;
    // The nearest double, for ratios and display only (a fill amount, a progress bar), never money.
    double ToDouble() const;

    bool IsZero() const { return _low == 0 && _high == 0; }
    bool IsNegative() const { return _negative; }
    int Scale() const { return _scale; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);
    static Decimal Make(detail::UInt128 mantissa, int scale, bool negative);
    // Rounds an exact value (plus `sticky`: non-zero digits already dropped below it) half-to-even
    // until it fits 96 bits and 28 places; empty when it cannot.
    static std::optional<Decimal> Fit(detail::UInt256 value, int scale, bool negative, bool sticky);
    detail::UInt128 Mantissa() const { return (detail::UInt128(_high) << 64) | _low; }
    std::string Digits() const;

    uint64_t _low = 0;
    uint32_t _high = 0;
    uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace quill::data
