// Number, decimal and date texts (platform/data): TryParse for every type, Decimal's text,
// rounding and arithmetic, the server's dates, and the number and date formats. The input is one
// text; "a|b" also gives two decimals for the arithmetic, and the first 8 bytes give a raw date
// and a raw double for the formats.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/data/date_time.h"
#include "platform/data/decimal.h"
#include "platform/data/general_number_text.h"
#include "platform/data/try_parse.h"

namespace quill::fuzz {
namespace {

using data::Decimal;
using data::RoundingMode;
using data::TryParse;

// TryParse's promise: success, or the value set to 0 whatever it held before.
template <class T>
bool Parses(std::string_view text, T& value) {
    value = static_cast<T>(1);
    const bool ok = TryParse(text, value);
    Require(ok || value == static_cast<T>(0), "a failed TryParse leaves 0");
    return ok;
}

void CheckIntegers(std::string_view text) {
    int32_t i32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    const bool ok32 = Parses(text, i32);
    const bool ok64 = Parses(text, i64);
    const bool okU = Parses(text, u64);
    Require(!ok32 || (ok64 && i64 == i32), "an int32 text reads as the same int64");
    Require(ok32 == (ok64 && i64 >= std::numeric_limits<int32_t>::min() && i64 <= std::numeric_limits<int32_t>::max()),
            "an int64 text in int32 range reads as int32");
    Require(!(ok64 && i64 >= 0) || (okU && u64 == static_cast<uint64_t>(i64)), "a non-negative int64 text reads as uint64");
    Decimal decimal;
    if (ok64) Require(Parses(text, decimal) && decimal.ToInt64() == i64, "an int64 text reads as the same decimal");
    if (okU) Require(Parses(text, decimal) && decimal.ToUInt64() == u64, "a uint64 text reads as the same decimal");
    float f = 0;
    double d = 0;
    bool b = false;
    Parses(text, f);
    Parses(text, d);
    Parses(text, b);
}

void CheckRounding(const Decimal& value) {
    for (int places : {0, 1, 2, 5, Decimal::kMaxScale}) {
        for (RoundingMode mode : {RoundingMode::ToEven, RoundingMode::AwayFromZero, RoundingMode::ToZero,
                                  RoundingMode::ToNegativeInfinity, RoundingMode::ToPositiveInfinity}) {
            Require(value.Round(places, mode).Scale() <= places, "rounding leaves at most the places asked for");
        }
        std::string grouped = value.ToStringN(places);
        std::erase(grouped, ',');
        Require(Decimal::Parse(grouped) == value.Round(places, RoundingMode::AwayFromZero),
                "the N format reads back as the value rounded half away from zero");
    }
    Require(value.Floor() <= value && value <= value.Ceiling(), "floor <= value <= ceiling");
    (void)value.ToDouble();
}

void CheckDecimal(std::string_view text) {
    const std::optional<Decimal> value = Decimal::Parse(text);
    if (!value) return;
    const std::optional<Decimal> again = Decimal::Parse(value->ToString());
    Require(again && *again == *value && again->Scale() == value->Scale(), "a decimal's text reads back with its scale");
    CheckRounding(*value);
}

int Sign(const Decimal& d) { return d.IsZero() ? 0 : d.IsNegative() ? -1 : 1; }

void CheckArithmetic(std::string_view text) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos) return;
    const std::optional<Decimal> a = Decimal::Parse(text.substr(0, bar));
    const std::optional<Decimal> b = Decimal::Parse(text.substr(bar + 1));
    if (!a || !b) return;
    Require(Decimal::Add(*a, *b) == Decimal::Add(*b, *a), "addition commutes");
    Require(Decimal::Multiply(*a, *b) == Decimal::Multiply(*b, *a), "multiplication commutes");
    Require(Decimal::Multiply(*a, 1) == *a && Decimal::Divide(*a, 1) == *a, "1 is neutral");
    Require(Decimal::Subtract(*a, *a) == Decimal(), "a - a is 0");
    const int order = *a < *b ? -1 : *a == *b ? 0 : 1;
    if (auto difference = Decimal::Subtract(*a, *b)) Require(Sign(*difference) == order, "a - b has the sign of a <=> b");
    if (b->IsZero()) Require(!Decimal::Divide(*a, *b), "a division by zero is empty");
    if (auto quotient = Decimal::Divide(*a, *b)) (void)quotient->ToString();
}

void CheckDate(std::string_view text) {
    const std::optional<int64_t> date = data::ParseDate(text);
    Require(data::ParseServerDate(text) == date.value_or(data::kEarliestDate), "ParseServerDate is ParseDate or the earliest date");
    if (!date || *date < data::kEarliestDate) return;
    const std::string written = data::FormatDate(*date, "yyyy-MM-ddTHH:mm:ss.fff", data::DateZone::Utc) + "Z";
    if (written.size() != 24) return;  // a year past 9999, which the date texts cannot hold
    Require(data::ParseDate(written) == date, "a date written as text reads back");
}

void CheckFormats(const uint8_t* data, size_t size) {
    if (size < 8) return;
    int64_t date = 0;
    double number = 0;
    std::memcpy(&date, data, sizeof date);
    std::memcpy(&number, data, sizeof number);
    const std::string_view pattern = Text(data + 8, size - 8);
    (void)data::FormatDate(date, pattern, data::DateZone::Utc);
    (void)data::FormatDate(date, pattern, data::DateZone::Local);
    float single = 0;
    std::memcpy(&single, data, sizeof single);
    if (std::isfinite(single))
        Require(std::strtof(data::GeneralNumberText(single).c_str(), nullptr) == single, "the general number text reads back as the same float");
    if (!std::isfinite(number)) return;
    const std::string text = data::GeneralNumberText(number);
    Require(std::strtod(text.c_str(), nullptr) == number, "the general number text reads back as the same double");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    const std::string_view text = Text(data, size);
    CheckIntegers(text);
    CheckDecimal(text);
    CheckArithmetic(text);
    CheckDate(text);
    CheckFormats(data, size);
    return 0;
}
