/*
 * Checks the TryParse overloads for integers, floating point, Decimal and bool. They share one
 * contract: blanks around the text are skipped, the whole remainder must be consumed, and the
 * return value tells success. On failure the output variable is overwritten with zero or false, so
 * callers cannot rely on an earlier value surviving. The number tests go through Parsed, which
 * checks that reset and turns failure into an empty optional.
 */
#include "platform/data/try_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/data/text.h"

namespace {

using quill::data::Decimal;
using quill::data::TryParse;

// Parses into a variable that starts at 99, so that a failure visibly resets it to 0.
template <class T>
std::optional<T> Parsed(std::string_view text) {
    // For bool-free number types 99 is representable and not zero, so a parser that left the
    // variable alone on failure would be noticed.
    T value = static_cast<T>(99);
    const bool ok = TryParse(text, value);
    if (!ok) {
        EXPECT_EQ(value, T{}) << "failure must leave 0 for \"" << text << "\"";
        return std::nullopt;
    }
    return value;
}

// Texts that no number parser accepts.
constexpr std::string_view kNotNumbers[] = {"", "   ", "+", "-", "1,000", "12a", "0x1F", "1 2", "- 5", "5-", "\xd9\xa1"};

// Values outside the range are refused and not wrapped: 2147483647 parses, 2147483648 does not.
// Leading zeros and a plus sign are accepted, but fractions and exponents are not, even when the
// value is whole, as in 1.0 and 1e3.
TEST(TryParse, Int32) {
    const struct {
        std::string_view text;
        std::optional<int32_t> expected;
    } cases[] = {
        {"42", 42},           {" -7 ", -7},       {"\t12\n", 12},       {"+5", 5},
        {"007", 7},           {"-0", 0},          {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},          {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},            {"99999999999999999999999", std::nullopt},
        {"1.0", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed<int32_t>(c.text), c.expected) << c.text;
    for (auto text : kNotNumbers) EXPECT_EQ(Parsed<int32_t>(text), std::nullopt) << text;
}

// The limits of both types are tested one step inside and one step outside.
TEST(TryParse, Int64AndUInt64) {
    EXPECT_EQ(Parsed<int64_t>("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Parsed<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Parsed<int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Parsed<int64_t>("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(Parsed<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Parsed<uint64_t>("18446744073709551616"), std::nullopt);
    EXPECT_EQ(Parsed<uint64_t>(" 3000000000 "), 3000000000u);
    EXPECT_EQ(Parsed<uint64_t>("-1"), std::nullopt);
    // For unsigned types a minus sign alone is no reason to refuse: -0 is zero and parses, while
    // -1 has no unsigned value.
    EXPECT_EQ(Parsed<uint64_t>("-0"), 0u);
    for (auto text : kNotNumbers) {
        EXPECT_EQ(Parsed<int64_t>(text), std::nullopt) << text;
        EXPECT_EQ(Parsed<uint64_t>(text), std::nullopt) << text;
    }
}

// Too large a value fails instead of becoming infinity, and the names for infinity and NaN are
// refused as well. A digit is needed on at least one side of the point, and an exponent mark needs
// digits after it.
TEST(TryParse, FloatingPoint) {
    const struct {
        std::string_view text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},         {" 3.25 ", 3.25},      {"-2.5e3", -2500.0},   {"+2.5E-2", 0.025},
        {".5", 0.5},          {"5.", 5.0},           {"0", 0.0},            {"1e309", std::nullopt},
        {"Infinity", std::nullopt}, {"-Infinity", std::nullopt}, {"NaN", std::nullopt}, {"inf", std::nullopt},
        {"e5", std::nullopt}, {"1e", std::nullopt},  {".", std::nullopt},   {"0x1p3", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Parsed<double>(c.text), c.expected) << c.text;
    for (auto text : kNotNumbers) EXPECT_EQ(Parsed<double>(text), std::nullopt) << text;

    EXPECT_EQ(Parsed<float>("0.1"), 0.1f);
    EXPECT_EQ(Parsed<float>("3.4028235e38"), std::numeric_limits<float>::max());
    // 3.5e38 would fit a double, so the limit must be that of the target type.
    EXPECT_EQ(Parsed<float>("3.5e38"), std::nullopt);
}

// The same variable is used throughout, so the zero at the end shows that the failed parse erased
// the value stored by the successful one.
TEST(TryParse, DecimalFailureGivesZero) {
    Decimal value = 99;
    EXPECT_TRUE(TryParse(" 12345678901234567890.5 ", value));
    EXPECT_EQ(value.ToString(), "12345678901234567890.5");
    EXPECT_FALSE(TryParse("12,345", value));
    EXPECT_TRUE(value.IsZero());
}

TEST(TryParse, BoolIsCaseInsensitiveAndSkipsBlanks) {
    const struct {
        std::string_view text;
        std::optional<bool> expected;
    } cases[] = {
        {"true", true},   {"True", true},   {"TRUE", true},   {" true ", true},  {"false", false},
        {"False", false}, {"1", std::nullopt}, {"", std::nullopt}, {"yes", std::nullopt}, {"t", std::nullopt},
        {"true!", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starts as true, because a false start would hide a failure that forgot to reset it.
        bool value = true;
        const bool ok = TryParse(c.text, value);
        // Keeps a parsed false apart from a failure, which also leaves false in the variable.
        EXPECT_EQ(ok ? std::optional<bool>(value) : std::nullopt, c.expected) << c.text;
        if (!ok) {
            EXPECT_FALSE(value) << c.text;
        }
    }
}

// Unlike TryParse, EqualsIgnoreCase compares whole strings without trimming, so " true" and the
// prefix "tru" both differ from "true".
TEST(TryParse, LoweredComparisonIsExact) {
    // Readers that lower the case and compare with "true" accept no blanks around it.
    EXPECT_TRUE(quill::data::EqualsIgnoreCase("TRUE", "true"));
    EXPECT_TRUE(quill::data::EqualsIgnoreCase("False", "false"));
    EXPECT_FALSE(quill::data::EqualsIgnoreCase(" true", "true"));
    EXPECT_FALSE(quill::data::EqualsIgnoreCase("tru", "true"));
}

}  // namespace
