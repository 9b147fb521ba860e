/*
 * Checks how `Common::NumberFormat` turns a `Decimal` into a rounded whole number grouped by
 * threes, with a suffix once the text would grow too long. One test pins chosen amounts around the
 * edges of rounding and length. The other sweeps powers of ten in both signs and works out the
 * expected text itself; these divide evenly, so it checks the choice of suffix apart from
 * rounding.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/common.h"

using quill::data::Decimal;

namespace {

Decimal D(const std::string& text) { return Decimal::Parse(text).value(); }

// "1" followed by `zeros` zeros, grouped by threes with ",".
std::string GroupedPowerOfTen(int zeros) {
    std::string digits = "1" + std::string(zeros, '0');
    // Works from the right so that a comma never shifts the positions still to come, and stops
    // before 0 so that none leads: 1000000 gets one at 4, then at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

TEST(NumberFormat, AmountsOfEveryLengthAndTheirSuffixes) {
    struct Case {
        const char* amount;
        const char* text;
    };
    // Halves round away from zero. Rounding comes before the length is measured, so
    // 999999999999999999.5 grows to 19 digits and takes K. A quotient that rounds up keeps its
    // suffix: the 24 nines stay at M.
    const Case cases[] = {
        {"0", "0"},
        {"0.4", "0"},
        {"-0.4", "0"},
        {"0.5", "1"},
        {"2.5", "3"},
        {"-2.5", "-3"},
        {"1234.5", "1,235"},
        {"999999999999999999", "999,999,999,999,999,999"},
        {"999999999999999999.4", "999,999,999,999,999,999"},
        {"999999999999999999.5", "1,000,000,000,000,000K"},
        {"1000000000000000000", "1,000,000,000,000,000K"},
        {"12345678901234567890", "12,345,678,901,234,568K"},
        {"123456789012345678901", "123,456,789,012,345,679K"},
        {"1234567890123456789012", "1,234,567,890,123,457M"},
        {"999999999999999999999999", "1,000,000,000,000,000,000M"},
        {"1000000000000000000000000", "1,000,000,000,000,000B"},
        {"1000000000000000000000000000", "1,000,000,000,000,000T"},
        {"79228162514264337593543950335", "79,228,162,514,264,338T"},
        {"1500000000000000500", "1,500,000,000,000,001K"},
        {"-100000000000000000", "-100,000,000,000,000K"},
        {"-99999999999999999", "-99,999,999,999,999,999"},
        {"-1234567890123456789012", "-1,234,567,890,123,457M"},
        {"-79228162514264337593543950335", "-79,228,162,514,264,338T"},
    };
    for (const Case& c : cases) EXPECT_EQ(Common::NumberFormat(D(c.amount)), c.text) << c.amount;
}

TEST(NumberFormat, EveryDigitCountFromOneToTwentyNine) {
    const char* suffixes[] = {"K", "M", "B", "T"};
    for (int digits = 1; digits <= 29; ++digits) {
        for (bool negative : {false, true}) {
            const Decimal amount = D((negative ? "-1" : "1") + std::string(digits - 1, '0'));
            // The minus sign counts towards the length. Up to 18 characters are written in full;
            // beyond, one division by 1000 per three characters over 18, at least one.
            const int length = digits + (negative ? 1 : 0);
            // Adding 2 makes the division round up: length 19 gives 3 / 3 = 1, length 22 gives 6 /
            // 3 = 2, and the longest, 30 with its minus, gives 14 / 3 = 4, the last suffix.
            const int divisions = length <= 18 ? 0 : std::max(1, (length - 18 + 2) / 3);
            const std::string expected = (negative ? "-" : "") + GroupedPowerOfTen(digits - 1 - 3 * divisions) +
                                         (divisions == 0 ? "" : suffixes[divisions - 1]);
            EXPECT_EQ(Common::NumberFormat(amount), expected) << (negative ? "minus, " : "") << digits << " digits";
        }
    }
}
