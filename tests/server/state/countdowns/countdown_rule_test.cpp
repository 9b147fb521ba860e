#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/debug/debug_mgr.h"
#include "platform/data/date_time.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "server/state/countdown_anchor.h"

namespace Quillamor::Mgrs::Testing {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kHour = 3600 * kSecond;

int64_t Date(const char* text) { return *quill::data::ParseDate(text); }

class CountdownRuleTest : public ::testing::Test {
protected:
    quill::engine::World world;
    quill::engine::ConsoleCapture log;
    void SetUp() override { world.CreateObject("DebugMgr")->AddComponent<DebugMgr>(); }
};

// The server says 10:00:00 and ends at 10:00:05; the reply reaches a device whose clock reads
// 18:00:00. The device's disagreement does not matter: five seconds are left, counted on its own clock.
TEST_F(CountdownRuleTest, ReplyTakenByADeviceClockThatDisagrees) {
    const int64_t reply = Date("2024-05-01 18:00:00");
    const auto anchor = CountdownAnchor::At(reply, "2024-05-01 10:00:00", "2024-05-01 10:00:05", "Sale");
    EXPECT_TRUE(anchor._datesRead);
    EXPECT_EQ(anchor.Span(), 5 * kSecond);
    EXPECT_EQ(anchor.Remaining(reply), 5 * kSecond);
    EXPECT_EQ(anchor.Remaining(reply + 1 * kSecond), 4 * kSecond);
    EXPECT_EQ(anchor.Remaining(reply + 5 * kSecond), 0);
    EXPECT_LT(anchor.Remaining(reply + 6 * kSecond), 0);
}

// Setting the device clock after the reply shifts the countdown by as much, either way.
TEST_F(CountdownRuleTest, AClockThatJumpsShiftsTheCountdownByTheJump) {
    const int64_t reply = Date("2024-05-01 18:00:00");
    const auto anchor = CountdownAnchor::At(reply, "2024-05-01 10:00:00", "2024-05-01 12:00:00", "Sale");
    EXPECT_EQ(anchor.Remaining(reply + 10 * kSecond), 2 * kHour - 10 * kSecond);
    EXPECT_LE(anchor.Remaining(reply + 10 * kSecond + 3 * kHour), 0) << "set forward past the end";
    EXPECT_EQ(anchor.Remaining(reply + 10 * kSecond - 24 * kHour), 26 * kHour - 10 * kSecond) << "set back a day";
}

TEST_F(CountdownRuleTest, AnEndAlreadyPastHasEndedAtTheReply) {
    const int64_t reply = Date("2024-05-01 18:00:00");
    const auto anchor = CountdownAnchor::At(reply, "2024-05-01 10:00:00", "2024-05-01 09:59:59", "Sale");
    EXPECT_EQ(anchor.Span(), -1 * kSecond);
    EXPECT_LE(anchor.Remaining(reply), 0);
}

// A date that does not parse tells nothing of the time left: logged, and the countdown has ended
// whichever of the two it is (an unreadable "now" would otherwise run for millions of hours).
TEST_F(CountdownRuleTest, ADateThatDoesNotParseHasEndedAndIsLogged) {
    const int64_t reply = Date("2024-05-01 18:00:00");
    const struct {
        const char* now;
        const char* end;
        const char* logged;
    } cases[] = {
        {"yesterday", "2024-05-01 12:00:00", "\"yesterday\" is not a date"},
        {"2024-05-01 10:00:00", "2024-13-01 00:00:00", "\"2024-13-01 00:00:00\" is not a date"},
        {"", "", "time now \"\" is not a date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " / " + c.end);
        log.Clear();
        const auto anchor = CountdownAnchor::At(reply, c.now, c.end, "Ranking");
        EXPECT_FALSE(anchor._datesRead);
        EXPECT_EQ(anchor.Span(), 0);
        EXPECT_EQ(anchor.Remaining(reply), 0);
        EXPECT_EQ(anchor.Remaining(reply - 1000 * kHour), 0) << "not even with the clock set back";
        EXPECT_TRUE(log.Contains(std::string("Ranking: the server's ")) && log.Contains(c.logged)) << log.Text();
        EXPECT_FALSE(ServerSpan(c.now, c.end).has_value());
    }
}

// Clocks at the ends of the range saturate instead of wrapping round into a long countdown.
TEST_F(CountdownRuleTest, ExtremeClocksSaturate) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(RemainingAfter(kMax, 5 * kSecond, 0), kMax);
    EXPECT_EQ(RemainingAfter(0, 5 * kSecond, kMin), kMax);
    EXPECT_LT(RemainingAfter(kMin, -5 * kSecond, kMax), 0);
    EXPECT_EQ(RemainingAfter(0, quill::data::kEarliestDate, kMax), kMin);
}

// The text and the numbers of one remaining time.
TEST_F(CountdownRuleTest, TextAndNumbersOfWhatIsLeft) {
    const struct {
        int64_t ms;
        const char* text;
        std::vector<int32_t> numbers;
    } cases[] = {
        {0, "00:00:00", {0, 0, 0, 0}},
        {999, "00:00:00", {0, 0, 0, 0}},
        {59 * kSecond, "00:00:59", {0, 0, 0, 59}},
        {59 * kSecond + 999, "00:00:59", {0, 0, 0, 59}},
        {1 * kHour, "01:00:00", {0, 1, 0, 0}},
        {27 * kHour + 4 * 60 * kSecond + 5 * kSecond, "27:04:05", {1, 3, 4, 5}},
        {123 * kHour + 45 * 60 * kSecond + 6 * kSecond, "123:45:06", {5, 3, 45, 6}},
        {-5 * kSecond, "00:00:00", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(CountdownText(c.ms), c.text);
        EXPECT_EQ(CountdownNumbers(c.ms), c.numbers);
    }
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
