/*
 * Checks the delays a Backoff hands out: doubling from the first delay up to a cap, starting over
 * after Reset, and jitter that a seed makes repeatable. Delays draws consecutive values from one
 * object and so advances its state.
 */
#include "platform/net/socketio_backoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quill::net::Backoff;
using quill::net::BackoffSettings;
using std::chrono::milliseconds;

std::vector<long> Delays(Backoff& backoff, int count) {
    std::vector<long> delays;
    for (int i = 0; i < count; ++i) delays.push_back(static_cast<long>(backoff.NextDelay().count()));
    return delays;
}

TEST(Backoff, DoublesUpToTheCapAndStartsOverAfterReset) {
    // The settings are first delay, cap, jitter share and seed. After 800 the next doubling would
    // give 1600, so the fifth delay is the cap of 1000.
    Backoff backoff({milliseconds(100), milliseconds(1000), 0.0, 0});
    EXPECT_EQ(Delays(backoff, 7), (std::vector<long>{100, 200, 400, 800, 1000, 1000, 1000}));
    backoff.Reset();
    EXPECT_EQ(Delays(backoff, 2), (std::vector<long>{100, 200}));
}

TEST(Backoff, StaysAtTheCapHoweverLongTheServerIsAway) {
    Backoff backoff({milliseconds(1), milliseconds(30000), 0.0, 0});
    // Doubling this often would overflow an integer unless growth stops at the cap.
    std::vector<long> delays = Delays(backoff, 100000);
    EXPECT_EQ(delays.back(), 30000);
}

TEST(Backoff, JitterShortensWithinItsShareAndRepeatsForASeed) {
    const BackoffSettings settings{milliseconds(1000), milliseconds(8000), 0.5, 42};
    Backoff first(settings);
    Backoff again(settings);
    Backoff otherSeed({milliseconds(1000), milliseconds(8000), 0.5, 43});
    std::vector<long> delays = Delays(first, 6);
    EXPECT_EQ(delays, Delays(again, 6));
    EXPECT_NE(delays, Delays(otherSeed, 6));
    // Jitter only shortens: with a share of 0.5 the third delay lies between 2000 and 4000.
    const long nominal[] = {1000, 2000, 4000, 8000, 8000, 8000};
    for (size_t i = 0; i < delays.size(); ++i) {
        EXPECT_LE(delays[i], nominal[i]);
        EXPECT_GE(delays[i], nominal[i] / 2);
    }
}

}  // namespace
