/*
 * Parses whole texts into numbers and booleans, with blanks allowed around the value. Each
 * overload reports success through its return value and leaves zero or false in `value` on
 * failure. Integers are gathered as an unsigned 64-bit magnitude and then checked against the
 * target type; floats must pass a syntax check before from_chars converts them.
 */
#include "platform/data/try_parse.h"

#include <charconv>
#include <limits>

#include "platform/data/text.h"

namespace quill::data {
namespace {

// Splits off a leading sign; returns whether it was "-".
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

template <class Int>
bool ParseInteger(std::string_view text, Int& value) {
    value = 0;
    text = TrimBlanks(text);
    const bool negative = TakeSign(text);
    if (text.empty()) return false;
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so the magnitude cannot wrap. With 1844674407370955161 read so
        // far, a 5 still fits 64 bits and a 6 fails.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    if (!negative) {
        if (magnitude > kMax) return false;
        value = static_cast<Int>(magnitude);
        return true;
    }
    if constexpr (std::is_unsigned_v<Int>) {
        // An unsigned target accepts "-0" but no other negative number.
        return magnitude == 0;
    } else {
        if (magnitude > kMax + 1) return false;
        // The negative range reaches one further than the positive. For int32_t, 2147483648
        // becomes -2147483647 - 1, so no step overflows; zero is handled apart because magnitude -
        // 1 would wrap.
        value = magnitude == 0 ? 0 : static_cast<Int>(-static_cast<Int>(magnitude - 1) - 1);
        return true;
    }
}

// digits [. digits] [e [sign] digits], with at least one mantissa digit.
bool IsPlainFloat(std::string_view text) {
    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass and "." fails.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == text.size();
}

template <class Float>
bool ParseFloat(std::string_view text, Float& value) {
    value = 0;
    text = TrimBlanks(text);
    const bool negative = TakeSign(text);
    // from_chars alone would accept "inf", "nan" and a second minus sign, and would stop quietly
    // at trailing text.
    if (!IsPlainFloat(text)) return false;
    Float parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A number too large for the type, such as "1e999", fails here instead of becoming infinity.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace

bool TryParse(std::string_view text, int32_t& value) { return ParseInteger(text, value); }
bool TryParse(std::string_view text, int64_t& value) { return ParseInteger(text, value); }
bool TryParse(std::string_view text, uint64_t& value) { return ParseInteger(text, value); }
bool TryParse(std::string_view text, float& value) { return ParseFloat(text, value); }
bool TryParse(std::string_view text, double& value) { return ParseFloat(text, value); }

bool TryParse(std::string_view text, Decimal& value) {
    const auto parsed = Decimal::Parse(text);
    value = parsed.value_or(Decimal());
    return parsed.has_value();
}

bool TryParse(std::string_view text, bool& value) {
    text = TrimBlanks(text);
    value = EqualsIgnoreCase(text, "true");
    // `value` is false both for "false" and for unknown text; the return value tells them apart.
    return value || EqualsIgnoreCase(text, "false");
}

}  // namespace quill::data
