#include <gtest/gtest.h>

#include "platform/data/general_number_text.h"

namespace quill::data {
namespace {

struct NumberText {
    double value;
    const char* text;
};

// Scientific notation only from 10^15 up and below 10^-4.
TEST(GeneralNumberText, WritesShortestDigitsInPlainOrScientificNotation) {
    // The pairs 999999999999999 and 1e15, and 0.0001 and 0.00001, sit on either side of the two
    // switches.
    const NumberText cases[] = {{0, "0"},           {7, "7"},           {-2.5, "-2.5"},       {0.0001, "0.0001"},
                                {0.00001, "1E-05"}, {1.5e-6, "1.5E-06"}, {999999999999999, "999999999999999"},
                                {1e15, "1E+15"},    {1.2345678901234568e20, "1.2345678901234568E+20"}, {1e100, "1E+100"}};
    for (const NumberText& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

struct FloatText {
    float value;
    const char* text;
};

// A float's own shortest digits (0.35f is not the double 0.3499999940395355), scientific from
// 10^7 up and below 10^-4.
TEST(GeneralNumberText, WritesAFloatWithItsOwnShortestDigits) {
    const FloatText cases[] = {{0.0f, "0"},         {0.35f, "0.35"},      {350.0f, "350"},      {1234567.0f, "1234567"},
                               {1e7f, "1E+07"},     {0.0001f, "0.0001"},  {0.00001f, "1E-05"},  {-2.5f, "-2.5"}};
    for (const FloatText& c : cases) EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace quill::data
