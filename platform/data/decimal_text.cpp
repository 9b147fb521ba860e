/*
 * Converts text to Decimal and back. Parse collects the digits into one 256-bit integer with a
 * count of places and leaves the rounding and the 96-bit check to Fit. Both formatters start from
 * Digits(), the bare mantissa, and place the point by counting the scale back from the end.
 */
#include "platform/data/decimal.h"

#include <algorithm>
#include <charconv>

#include "platform/data/text.h"

namespace quill::data {

using detail::kPow10;
using detail::UInt128;
using detail::UInt256;

namespace {

// Digits kept exactly while reading; more than this many before the point is beyond 96 bits,
// and later fraction digits only decide the rounding.
constexpr int kParseDigits = 40;
// Zeros between the point and the first non-zero digit do not count as significant, so this second
// limit bounds the scale for them.
constexpr int kParseScale = 80;

void AppendGrouped(std::string& out, std::string_view whole) {
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits left, this one included: "1234567" gets commas at i = 1 (6 left) and i
        // = 4 (3 left).
        if (i != 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    UInt256 value;
    int scale = 0;
    int significant = 0;
    bool sticky = false;
    bool point = false;
    bool anyDigit = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return std::nullopt;
        anyDigit = true;
        const int digit = c - '0';
        if (significant >= kParseDigits || (point && scale >= kParseScale)) {
            // Dropping a whole digit would change the magnitude; a dropped fraction digit leaves
            // value and scale in step.
            if (!point) return std::nullopt;
            sticky = sticky || digit != 0;
            continue;
        }
        value.MultiplyAdd(10, static_cast<uint64_t>(digit));
        significant += (significant > 0 || digit != 0) ? 1 : 0;
        scale += point ? 1 : 0;
    }
    if (!anyDigit) return std::nullopt;
    return Fit(value, scale, negative, sticky);
}

std::string Decimal::Digits() const {
    char buffer[48];
    const UInt128 m = Mantissa();
    const uint64_t high = static_cast<uint64_t>(m / kPow10[19]);
    const uint64_t low = static_cast<uint64_t>(m % kPow10[19]);
    if (high == 0) return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, low).ptr);
    char* end = std::to_chars(buffer, buffer + sizeof buffer, high).ptr;
    char* lowStart = end;
    end = std::to_chars(lowStart, buffer + sizeof buffer, low).ptr;
    // to_chars writes no leading zeros, so the lower part is padded to 19 digits: 10^19 + 5 splits
    // into 1 and 5, with 18 zeros between.
    const std::ptrdiff_t pad = 19 - (end - lowStart);
    std::string out(buffer, lowStart);
    out.append(static_cast<size_t>(pad), '0');
    out.append(lowStart, end);
    return out;
}

std::string Decimal::ToString() const {
    std::string digits = Digits();
    // Mantissa 5 with scale 3 becomes "0005", which leaves a digit before the point: "0.005".
    if (digits.size() <= _scale) digits.insert(0, _scale + 1 - digits.size(), '0');
    if (_scale > 0) digits.insert(digits.size() - _scale, 1, '.');
    return _negative ? "-" + digits : digits;
}

std::string Decimal::ToStringN(int decimals) const {
    decimals = std::clamp(decimals, 0, kMaxScale);
    const Decimal rounded = Round(decimals, RoundingMode::AwayFromZero);
    std::string digits = rounded.Digits();
    if (digits.size() <= rounded._scale) digits.insert(0, rounded._scale + 1 - digits.size(), '0');
    const size_t wholeLength = digits.size() - rounded._scale;
    std::string out = rounded._negative ? "-" : "";
    AppendGrouped(out, std::string_view(digits).substr(0, wholeLength));
    if (decimals > 0) {
        out += '.';
        out.append(digits, wholeLength);
        // Round keeps a smaller scale, so the missing places are filled here: 1.5 with three
        // decimals gives "1.500".
        out.append(static_cast<size_t>(decimals - rounded._scale), '0');
    }
    return out;
}

}  // namespace quill::data
