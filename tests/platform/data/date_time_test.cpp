#include "platform/data/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

using quill::data::DateZone;
using quill::data::FormatDate;
using quill::data::kEarliestDate;
using quill::data::ParseServerDate;

constexpr int64_t kLeapDay = 1709210096000;  // 2024-02-29 12:34:56 UTC

// Text without an offset is read as UTC, and a stated offset is subtracted: 20:34:56+08:00 becomes
// 12:34:56. Fraction digits beyond milliseconds are cut, so .1234567 adds 123.
TEST(DateTime, ServerFormsParseToUtcMilliseconds) {
    const struct {
        std::string_view text;
        int64_t expected;
    } cases[] = {
        {"2024-02-29 12:34:56", kLeapDay},
        {"2024-02-29T12:34:56", kLeapDay},
        {"2024-02-29T12:34:56Z", kLeapDay},
        {"  2024-02-29 12:34:56  ", kLeapDay},
        {"2024/02/29 12:34:56", kLeapDay},
        {"2024-02-29T12:34:56.789Z", kLeapDay + 789},
        {"2024-02-29T12:34:56.1234567Z", kLeapDay + 123},
        {"2024-02-29 12:34:56.5", kLeapDay + 500},
        {"2024-02-29T20:34:56+08:00", kLeapDay},
        {"2024-02-29T20:34:56+0800", kLeapDay},
        {"2024-02-29T04:34:56-08", kLeapDay},
        {"2024-02-29 12:34:56 Z", kLeapDay},
        {"2024/2/9 1:02:03", 1707440523000},
        {"2024-02-29", 1709164800000},
        {"2024-02-29 12:34", 1709210040000},
        {"1970-01-01 00:00:00", 0},
        {"1969-12-31 23:59:59.999", -1},
        {"0001-01-01 00:00:00", kEarliestDate},
        {"9999-12-31 23:59:59.999", 253402300799999},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseServerDate(c.text), c.expected) << c.text;
}

// kEarliestDate is also the value of a valid 0001-01-01 00:00:00, so a caller cannot tell that
// date from a failure.
TEST(DateTime, TextThatDoesNotParseGivesTheEarliestDate) {
    for (std::string_view text :
         {"", "garbage", "2023-02-29 00:00:00", "2024-13-01", "2024-00-10", "2024-04-31", "2024-01-01 24:00:00",
          "2024-01-01 12:60:00", "2024-01-01 12:00:60", "2024-01-01T", "2024-01-01 12:00:00 junk", "24-01-01",
          "2024-01/01", "0000-01-01", "2024-01-01 12:00:00+15:00", "2024-01-01 12:00:00+08:", "2024-01-01 12",
          "1709210096000"}) {
        EXPECT_EQ(ParseServerDate(text), kEarliestDate) << text;
    }
    // The explicit length 11 keeps the trailing NUL in the view; the ten characters before it
    // would parse as a date.
    EXPECT_EQ(ParseServerDate(std::string_view("2024-01-01\0", 11)), kEarliestDate);
}

TEST(DateTime, FormatsUtcAndLocal) {
    EXPECT_EQ(FormatDate(kLeapDay + 7, "yyyy/MM/dd HH:mm:ss", DateZone::Utc), "2024/02/29 12:34:56");
    EXPECT_EQ(FormatDate(kLeapDay + 7, "yyyy-MM-ddTHH:mm:ss.fff", DateZone::Utc), "2024-02-29T12:34:56.007");
    EXPECT_EQ(FormatDate(kEarliestDate, "yyyy/MM/dd HH:mm:ss", DateZone::Utc), "0001/01/01 00:00:00");
    EXPECT_EQ(FormatDate(-1, "yyyy/MM/dd HH:mm:ss.fff", DateZone::Utc), "1969/12/31 23:59:59.999");

    const char* before = std::getenv("TZ");
    const std::string saved = before != nullptr ? before : "";
    setenv("TZ", "XST-8", 1);  // eight hours east of UTC, without needing zone files
    tzset();
    EXPECT_EQ(FormatDate(kLeapDay, "yyyy/MM/dd HH:mm:ss", DateZone::Local), "2024/02/29 20:34:56");
    // At the ends of the range of dates: the earliest shifts as any other, the latest would leave
    // the range and is written in UTC.
    constexpr int64_t kEarliest = std::numeric_limits<int64_t>::min();
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max();
    constexpr int64_t kEightHours = 8 * 3600 * 1000;
    EXPECT_EQ(FormatDate(kEarliest, "yyyy/MM/dd HH:mm:ss.fff", DateZone::Local),
              FormatDate(kEarliest + kEightHours, "yyyy/MM/dd HH:mm:ss.fff", DateZone::Utc));
    EXPECT_EQ(FormatDate(kLatest, "yyyy/MM/dd HH:mm:ss.fff", DateZone::Local), FormatDate(kLatest, "yyyy/MM/dd HH:mm:ss.fff", DateZone::Utc));
    // The local clock reads the same moment eight hours on (give or take the time between reads).
    const int64_t localMinusUtc = quill::data::CurrentLocalDate() - quill::data::CurrentDate();
    EXPECT_NEAR(static_cast<double>(localMinusUtc), static_cast<double>(kEightHours), 1000.0);
    if (before != nullptr) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
