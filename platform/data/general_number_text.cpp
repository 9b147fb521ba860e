#include "platform/data/general_number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace quill::data {

namespace {

template <class Number>
std::string Written(Number value, std::chars_format format) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// Plain notation for exponents above -5 and below `plainBelow`.
template <class Number>
std::string General(Number value, int plainBelow) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // The shortest round-trip digits, as "d.ddde±x".
    const std::string scientific = Written(value, std::chars_format::scientific);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent > -5 && exponent < plainBelow) return Written(value, std::chars_format::fixed);
    const std::string_view digits = std::string_view(scientific).substr(0, e);
    const std::string magnitude = std::to_string(std::abs(exponent));
    return std::string(digits) + (exponent < 0 ? "E-" : "E+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

}  // namespace

std::string GeneralNumberText(double value) { return General(value, 15); }

std::string GeneralNumberText(float value) { return General(value, 7); }

}  // namespace quill::data
