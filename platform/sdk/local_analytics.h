#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/engine_analytics.h"
#include "platform/sdk/scripted_answer.h"
#include "platform/sdk/stand_in.h"

namespace quill::sdk {

// One event as it was sent: by which service, its name and its parameters.
struct RecordedAnalyticsEvent {
    enum class Source { Service, Engine } source;
    std::string name;
    AnalyticsParameters parameters;

    // The value of a parameter, or null when the event has none of that name.
    const AnalyticsValue* Parameter(std::string_view key) const;
};

// Both analytics services played locally: events are recorded for tests, nothing is sent. By
// default the dependency check reports Available; tests script another status.
class LocalAnalytics final : public AnalyticsService, public EngineAnalytics, public StandIn {
public:
    explicit LocalAnalytics(DeliveryQueue& deliveries);

    void CheckAndFixDependencies(engine::Callback<AnalyticsDependencyStatus> onChecked) override;
    std::optional<AnalyticsApp> DefaultApp() const override;
    void LogEvent(std::string name, AnalyticsParameters parameters) override;

    void GameStart() override;
    void LevelUp(std::string levelName, AnalyticsParameters parameters) override;

    void ScriptDependencyCheck(AnalyticsDependencyStatus status) { _checkAnswers.Push(Answer<AnalyticsDependencyStatus>::Succeed(status)); }
    const std::vector<RecordedAnalyticsEvent>& Events() const { return _events; }
    // The last event of that name, or null.
    const RecordedAnalyticsEvent* LastEvent(std::string_view name) const;

private:
    void Keep(RecordedAnalyticsEvent::Source source, std::string name, AnalyticsParameters parameters);

    bool _available = false;
    AnswerScript<AnalyticsDependencyStatus> _checkAnswers;
    std::vector<RecordedAnalyticsEvent> _events;
};

}  // namespace quill::sdk
