/*
 * Plays the service and the engine analytics on one shared event list. LogEvent, GameStart and
 * LevelUp all end in Keep, which writes the call record and then stores the event for Parameter
 * and LastEvent to search. Events are kept whatever the dependency check said; its status decides
 * only whether DefaultApp has an app to return.
 */
#include "platform/sdk/local_analytics.h"

#include <algorithm>

namespace quill::sdk {

const AnalyticsValue* RecordedAnalyticsEvent::Parameter(std::string_view key) const {
    auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.first == key; });
    return it == parameters.end() ? nullptr : &it->second;
}

LocalAnalytics::LocalAnalytics(DeliveryQueue& deliveries) : StandIn(deliveries, "Analytics") {}

void LocalAnalytics::CheckAndFixDependencies(engine::Callback<AnalyticsDependencyStatus> onChecked) {
    Record("CheckAndFixDependencies");
    // The answer is taken at the call, so a status scripted afterwards goes to the next check.
    auto status = _checkAnswers.Next().value_or(Answer<AnalyticsDependencyStatus>::Succeed(AnalyticsDependencyStatus::Available)).data;
    Deliver([this, status, onChecked] {
        // Set before the callback runs, so that DefaultApp already answers inside it; a later
        // check with another status takes the app away again.
        _available = status == AnalyticsDependencyStatus::Available;
        onChecked(status);
    });
}

std::optional<AnalyticsApp> LocalAnalytics::DefaultApp() const {
    if (!_available) return std::nullopt;
    return AnalyticsApp{"[DEFAULT]"};
}

void LocalAnalytics::Keep(RecordedAnalyticsEvent::Source source, std::string name, AnalyticsParameters parameters) {
    nlohmann::json recorded = nlohmann::json::object();
    for (const auto& [key, value] : parameters) std::visit([&, &key = key](const auto& v) { recorded[key] = v; }, value);
    // Must come before the push below, which moves the name and parameters out.
    Record(source == RecordedAnalyticsEvent::Source::Engine ? "Engine event" : "Event", {{"name", name}, {"parameters", recorded}});
    _events.push_back({source, std::move(name), std::move(parameters)});
}

void LocalAnalytics::LogEvent(std::string name, AnalyticsParameters parameters) {
    Keep(RecordedAnalyticsEvent::Source::Service, std::move(name), std::move(parameters));
}

void LocalAnalytics::GameStart() { Keep(RecordedAnalyticsEvent::Source::Engine, "gameStart", {}); }

void LocalAnalytics::LevelUp(std::string levelName, AnalyticsParameters parameters) {
    parameters.insert(parameters.begin(), {"level_name", levelName});
    Keep(RecordedAnalyticsEvent::Source::Engine, "levelUp", std::move(parameters));
}

const RecordedAnalyticsEvent* LocalAnalytics::LastEvent(std::string_view name) const {
    // Searches from the newest event back. The pointer leads into the vector, so the next kept
    // event may invalidate it.
    auto it = std::find_if(_events.rbegin(), _events.rend(), [&](const auto& e) { return e.name == name; });
    return it == _events.rend() ? nullptr : &*it;
}

}  // namespace quill::sdk
