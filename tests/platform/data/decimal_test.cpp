/*
 * Checks decimal arithmetic mainly through its text. D turns text into a Decimal and Text turns an
 * operation's optional result back, so the tables compare strings, which also pins the number of
 * decimal places that operator== ignores. A value holds at most 28 places and a 96-bit magnitude.
 * Parsing and arithmetic round half to even when digits have to go, whereas ToStringN rounds half
 * away from zero. A result that cannot be held comes back as an empty optional.
 */
#include "platform/data/decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace quill::data {
// Failure messages show the value.
void PrintTo(const Decimal& value, std::ostream* out) { *out << value.ToString(); }
}  // namespace quill::data

namespace {

using quill::data::Decimal;
using quill::data::RoundingMode;

// ADD_FAILURE is not fatal: a text that does not parse marks the test as failed, and the work goes
// on with zero. Tests that expect a refusal call Decimal::Parse directly instead.
Decimal D(std::string_view text) {
    auto parsed = Decimal::Parse(text);
    if (!parsed) ADD_FAILURE() << "does not parse: " << text;
    return parsed.value_or(Decimal());
}

// What an operation gives as text, or "overflow".
std::string Text(const std::optional<Decimal>& value) { return value ? value->ToString() : "overflow"; }

// This is 2^96 - 1, the largest magnitude; the next integer, ending in 336, is refused.
constexpr std::string_view kMax = "79228162514264337593543950335";

// Trailing zeros are part of the value's text, so 1.50 must not come back as 1.5. The longest
// fractions here use all 28 places.
TEST(Decimal, TextRoundTripsExactly) {
    for (std::string_view text :
         {"0", "1", "-1", "1.50", "-0.005", "1000", "0.0000000000000000000000000001", "1234567890123456789",
          "12345678901234567890123456789", "-79228162514264337593543950335", "7.9228162514264337593543950335",
          "-123456789012345678901.2345678", "100000000000000000000"}) {
        EXPECT_EQ(D(text).ToString(), text);
    }
    EXPECT_EQ(D(kMax).ToString(), kMax);
    EXPECT_EQ(Decimal::MaxValue().ToString(), kMax);
    EXPECT_EQ(Decimal::MinValue().ToString(), "-" + std::string(kMax));
}

TEST(Decimal, ParseNormalisesAndRoundsHalfToEven) {
    const struct {
        std::string_view text, expected;
    } cases[] = {
        {" 42 ", "42"},
        {"+7", "7"},
        {"-0", "0"},
        {"-0.00", "0.00"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007.10", "7.10"},
        // Beyond 28 places or 96 bits the last kept digit is rounded half to even.
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000250", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000250001", "0.0000000000000000000000000003"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        // Rounding lands on 2^96 and needs one place fewer.
        {"7922816251426433759354395033.55", "7922816251426433759354395034"},
    };
    for (const auto& c : cases) EXPECT_EQ(D(c.text).ToString(), c.expected) << c.text;
}

// The limit is tested after rounding. The maximum followed by .4 parses, but followed by .5 it is
// a tie whose even neighbour is 2^96, with no decimal place left to give up.
TEST(Decimal, ParseRejectsWhatIsNotAPlainNumber) {
    for (std::string_view text : {"", "   ", "-", ".", "+.", "1,000", "1e5", "1.2.3", "12a", "0x10", "--1", "+-1",
                                  "1 2", "5-", "\xd9\xa1", "79228162514264337593543950336",
                                  "79228162514264337593543950335.5", "1000000000000000000000000000000000000000000000"}) {
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
    }
}

// Add and Subtract keep the larger number of places (1.10 + 2.1 = 3.20), while Multiply adds them
// up (1.5 * 2 = 3.0). Places are given up when the digits no longer fit in 96 bits: 10 plus 10^-28
// keeps 27 places and loses the small term.
TEST(Decimal, ArithmeticIsExactAndRoundsOnlyWhereItMust) {
    using Op = std::optional<Decimal> (*)(const Decimal&, const Decimal&);
    // The four operations share one signature, so a plain function pointer can select them per
    // row. Dividing by zero also yields an empty optional, which Text spells "overflow".
    const struct {
        Op op;
        std::string_view a, b, expected;
    } cases[] = {
        {Decimal::Add, "1.10", "2.1", "3.20"},
        {Decimal::Add, "0.1", "0.2", "0.3"},
        {Decimal::Add, "-5", "3", "-2"},
        {Decimal::Add, "5", "-5", "0"},
        {Decimal::Add, "12345678901234567890", "98765432109876543210", "111111111011111111100"},
        {Decimal::Add, "1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
        {Decimal::Add, "10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
        {Decimal::Add, kMax, "0.4", kMax},
        {Decimal::Add, kMax, "0.5", "overflow"},
        {Decimal::Add, kMax, "1", "overflow"},
        {Decimal::Add, "7922816251426433759354395033.5", "0.05", "7922816251426433759354395034"},
        {Decimal::Subtract, "10", "0.01", "9.99"},
        {Decimal::Subtract, "0.3", "0.1", "0.2"},
        {Decimal::Subtract, "-1.5", "-1.5", "0.0"},
        {Decimal::Subtract, "1", "2", "-1"},
        {Decimal::Subtract, "-79228162514264337593543950335", "1", "overflow"},
        {Decimal::Multiply, "1.5", "2", "3.0"},
        {Decimal::Multiply, "-2.5", "4", "-10.0"},
        {Decimal::Multiply, "0.1", "0.1", "0.01"},
        {Decimal::Multiply, "12345678901234567890", "1000000000", "12345678901234567890000000000"},
        {Decimal::Multiply, kMax, "-1", "-79228162514264337593543950335"},
        {Decimal::Multiply, kMax, "2", "overflow"},
        {Decimal::Multiply, "9999999999999999999", "9999999999999999999", "overflow"},
        {Decimal::Multiply, "0.00000000000001", "0.00000000000001", "0.0000000000000000000000000001"},
        {Decimal::Multiply, "0.000000000000005", "0.00000000000001", "0.0000000000000000000000000000"},
        {Decimal::Multiply, "0.000000000000015", "0.00000000000001", "0.0000000000000000000000000002"},
        {Decimal::Multiply, "1.0000000000000000000000000001", "1.0000000000000000000000000001",
         "1.0000000000000000000000000002"},
        {Decimal::Divide, "1", "3", "0.3333333333333333333333333333"},
        {Decimal::Divide, "2", "3", "0.6666666666666666666666666667"},
        {Decimal::Divide, "10", "3", "3.3333333333333333333333333333"},
        {Decimal::Divide, "2", "0.6", "3.3333333333333333333333333333"},
        {Decimal::Divide, "1", "4", "0.25"},
        {Decimal::Divide, "10", "4", "2.5"},
        {Decimal::Divide, "4.00", "2", "2.00"},
        {Decimal::Divide, "1", "0.01", "100"},
        {Decimal::Divide, "-7", "2", "-3.5"},
        {Decimal::Divide, "0.0000000000000000000000000001", "2", "0.0000000000000000000000000000"},
        {Decimal::Divide, "0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
        {Decimal::Divide, "12345678901234567890123456789", "1000", "12345678901234567890123456.789"},
        {Decimal::Divide, kMax, "0.1", "overflow"},
        {Decimal::Divide, "1", "0", "overflow"},
    };
    // Comparing text rather than Decimal values makes 3.20 differ from 3.2, so a change in the
    // resulting places fails the row.
    for (const auto& c : cases) EXPECT_EQ(Text(c.op(D(c.a), D(c.b))), c.expected) << c.a << " op " << c.b;
}

// The digits removed by each division must survive until the final rounding. For
// 12345678901234567890, one division gives 12345678901234567.890, which only ToStringN(0) rounds,
// to a last group of 568.
TEST(Decimal, RepeatedDivisionBy1000KeepsEveryDigit) {
    // The money text's way to shorten an amount: exact divisions by 1000, then "N0".
    const struct {
        std::string_view value;
        int divisions;
        std::string_view n0;
    } cases[] = {
        {"1000000000000000000", 1, "1,000,000,000,000,000"},
        {"12345678901234567890", 1, "12,345,678,901,234,568"},
        {"1234567890123456789012", 2, "1,234,567,890,123,457"},
        {"999999999999999999999999", 2, "1,000,000,000,000,000,000"},
        {kMax, 4, "79,228,162,514,264,338"},
        {"-79228162514264337593543950335", 4, "-79,228,162,514,264,338"},
    };
    for (const auto& c : cases) {
        Decimal value = D(c.value);
        // A failed division becomes zero, which then fails the comparison below because no row
        // expects 0.
        for (int i = 0; i < c.divisions; ++i) value = Decimal::Divide(value, 1000).value_or(Decimal());
        EXPECT_EQ(value.ToStringN(0), c.n0) << c.value;
    }
}

// Ties move away from zero here, so 2.5 gives 3 where half to even would give 2. A value that
// rounds to zero loses its minus sign (-0.004 gives 0.00), missing places are filled with zeros,
// and a carry may add a digit and a group.
TEST(Decimal, NumberFormatGroupsAndRoundsHalfAwayFromZero) {
    const struct {
        std::string_view value;
        int decimals;
        std::string_view expected;
    } cases[] = {
        {"0", 0, "0"},
        {"0.5", 0, "1"},
        {"-0.5", 0, "-1"},
        {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},
        {"1234.5", 0, "1,235"},
        {"1234567.5", 0, "1,234,568"},
        {"999", 0, "999"},
        {"-1000", 0, "-1,000"},
        {"-0.4", 0, "0"},
        {"999999999999999999.5", 0, "1,000,000,000,000,000,000"},
        {"12345678901234567890123456789", 0, "12,345,678,901,234,567,890,123,456,789"},
        {kMax, 0, "79,228,162,514,264,337,593,543,950,335"},
        {"0.0000000000000000000000000001", 0, "0"},
        {"1234.5", 2, "1,234.50"},
        {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"},
        {"-0.004", 2, "0.00"},
        {"1.999", 2, "2.00"},
        {"123456.1", 1, "123,456.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(D(c.value).ToStringN(c.decimals), c.expected) << c.value;
}

// The mode matters for more than ties: ToZero and the two infinity modes decide by direction
// alone. Under ToEven, 1.225 is a tie and goes to 1.22, while 1.2251 is above the half and goes to
// 1.23. Asking for more places than the value has leaves it alone, so 1.5 at three places stays
// 1.5.
TEST(Decimal, RoundingModes) {
    const struct {
        std::string_view value;
        int decimals;
        RoundingMode mode;
        std::string_view expected;
    } cases[] = {
        {"2.5", 0, RoundingMode::ToEven, "2"},
        {"3.5", 0, RoundingMode::ToEven, "4"},
        {"-2.5", 0, RoundingMode::ToEven, "-2"},
        {"2.5", 0, RoundingMode::AwayFromZero, "3"},
        {"-2.5", 0, RoundingMode::AwayFromZero, "-3"},
        {"1.225", 2, RoundingMode::ToEven, "1.22"},
        {"1.235", 2, RoundingMode::ToEven, "1.24"},
        {"1.2251", 2, RoundingMode::ToEven, "1.23"},
        {"1.225", 2, RoundingMode::AwayFromZero, "1.23"},
        {"-1.5", 0, RoundingMode::ToZero, "-1"},
        {"-1.5", 0, RoundingMode::ToNegativeInfinity, "-2"},
        {"-1.5", 0, RoundingMode::ToPositiveInfinity, "-1"},
        {"1.5", 0, RoundingMode::ToNegativeInfinity, "1"},
        {"1.5", 0, RoundingMode::ToPositiveInfinity, "2"},
        {"-0.4", 0, RoundingMode::AwayFromZero, "0"},
        {"1.5", 3, RoundingMode::ToEven, "1.5"},
        {"79228162514264337593543950.335", 0, RoundingMode::ToZero, "79228162514264337593543950"},
        {"7.9228162514264337593543950335", 27, RoundingMode::AwayFromZero, "7.922816251426433759354395034"},
    };
    for (const auto& c : cases) EXPECT_EQ(D(c.value).Round(c.decimals, c.mode).ToString(), c.expected) << c.value;
    // Truncate drops the fraction whatever its size, whereas Floor goes down even for negative
    // values, so -7.1 becomes -8.
    EXPECT_EQ(D("-7.9").Truncate().ToString(), "-7");
    EXPECT_EQ(D("-7.1").Floor().ToString(), "-8");
    EXPECT_EQ(D("7.1").Ceiling().ToString(), "8");
}

// Values with different numbers of places must be brought to a common scale before their digits
// are compared; otherwise 1.0 would look like 10 beside 1.
TEST(Decimal, ComparesByValueWhateverTheScale) {
    EXPECT_EQ(D("1.0"), D("1"));
    EXPECT_EQ(D("0.00"), D("-0"));
    EXPECT_LT(D("1.09"), D("1.10"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_LT(D("-0.0000000000000000000000000001"), Decimal());
    EXPECT_GT(Decimal::MaxValue(), D("79228162514264337593543950334"));
    EXPECT_LT(Decimal::MinValue(), Decimal::MaxValue());
    EXPECT_EQ(-D("1.5"), D("-1.5"));
    EXPECT_EQ(D("-1.5").Abs(), D("1.5"));
    // Negating zero must not leave a sign behind, or zero would report itself as negative.
    EXPECT_FALSE((-Decimal()).IsNegative());
}

// The fraction is cut toward zero before the range is checked. That is why -0.5 converts to
// unsigned 0 and 18446744073709551615.9 still fits, while -1.9 becomes -1 and has no unsigned
// form.
TEST(Decimal, IntegerConversionsInBothDirections) {
    // The smallest int64_t has a magnitude of 2^63, which int64_t itself cannot hold, so the
    // constructor cannot simply negate its argument in that type.
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(int32_t{-5}).ToString(), "-5");

    const struct {
        std::string_view value;
        std::optional<int64_t> asInt64;
        std::optional<uint64_t> asUInt64;
    } cases[] = {
        {"123.99", 123, 123u},
        {"-1.9", -1, std::nullopt},
        {"-0.5", 0, 0u},
        {"9223372036854775807", std::numeric_limits<int64_t>::max(), 9223372036854775807u},
        {"9223372036854775808", std::nullopt, 9223372036854775808u},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min(), std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {"18446744073709551615.9", std::nullopt, std::numeric_limits<uint64_t>::max()},
        {"18446744073709551616", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.value).ToInt64(), c.asInt64) << c.value;
        EXPECT_EQ(D(c.value).ToUInt64(), c.asUInt64) << c.value;
    }
    EXPECT_DOUBLE_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_DOUBLE_EQ(D("-2.5").ToDouble(), -2.5);
}

}  // namespace
