#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/sdk/sdk_harness.h"

using namespace quill::sdk;
using sdk_test::Harness;

namespace {

TEST(AnalyticsStandIn, TheDependencyCheckGivesTheAppObjectOnlyWhenAvailable) {
    Harness h;
    LocalAnalytics& analytics = h.sdk->analytics();
    // The script covers one check only. The first check uses it up, and the second falls back to
    // Available.
    analytics.ScriptDependencyCheck(AnalyticsDependencyStatus::UnavailableMissing);
    std::vector<AnalyticsDependencyStatus> seen;
    auto keep = [&](AnalyticsDependencyStatus s) { seen.push_back(s); };

    analytics.CheckAndFixDependencies(keep);
    h.Step();
    EXPECT_FALSE(analytics.DefaultApp().has_value());
    analytics.CheckAndFixDependencies(keep);
    EXPECT_FALSE(analytics.DefaultApp().has_value()) << "not before the check reports";
    h.Step();
    EXPECT_EQ(seen, (std::vector{AnalyticsDependencyStatus::UnavailableMissing, AnalyticsDependencyStatus::Available}));
    ASSERT_TRUE(analytics.DefaultApp().has_value());
    EXPECT_EQ(NameOf(seen[0]), "UnavailableMissing");
}

TEST(AnalyticsStandIn, RecordsEventsOfBothServicesWithTheirParameters) {
    Harness h;
    LocalAnalytics& analytics = h.sdk->analytics();
    EngineAnalytics& engine = analytics;
    AnalyticsService& service = analytics;

    engine.GameStart();
    service.LogEvent("Login Loading Time", {{"總時間", std::string("3.25")}, {"CPU core unit", int64_t{8}}});
    engine.LevelUp("LevelUp", {{"userID", std::string("p1")}, {"current level", int64_t{12}}, {"coins", std::string("12345678901234567890")}});
    service.LogEvent("level_up", {{"level", int64_t{10}}, {"user_id", std::string("p1")}});

    ASSERT_EQ(analytics.Events().size(), 4u);
    EXPECT_EQ(analytics.Events()[0].name, "gameStart");
    EXPECT_EQ(analytics.Events()[0].source, RecordedAnalyticsEvent::Source::Engine);
    const auto* loading = analytics.LastEvent("Login Loading Time");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->source, RecordedAnalyticsEvent::Source::Service);
    EXPECT_THAT(loading->Parameter("總時間"), ::testing::Pointee(AnalyticsValue(std::string("3.25"))));
    EXPECT_THAT(loading->Parameter("CPU core unit"), ::testing::Pointee(AnalyticsValue(int64_t{8})));
    EXPECT_EQ(loading->Parameter("Ram"), nullptr);
    const auto* levelUp = analytics.LastEvent("levelUp");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_THAT(levelUp->Parameter("level_name"), ::testing::Pointee(AnalyticsValue(std::string("LevelUp"))));
    EXPECT_THAT(levelUp->Parameter("coins"), ::testing::Pointee(AnalyticsValue(std::string("12345678901234567890"))));
    EXPECT_EQ(analytics.LastParameters("Event")["parameters"]["level"], 10);
}

}  // namespace
