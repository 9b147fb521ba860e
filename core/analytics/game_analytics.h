#pragma once

#include <optional>
#include <string>

#include "platform/engine/world.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/engine_analytics.h"

namespace Quillamor {

// The analytics services game code sends its events to: one per world
// (`GameAnalytics::Of(world)`). Start-up (or a test) hands it the analytics service with Use and
// the engine's own analytics with UseEngine, and clears each with nullptr before it goes; events
// for a service that is not there are dropped.
class GameAnalytics {
public:
    // The service's standard login event.
    static constexpr const char* kEventLogin = "login";
    // The service's standard level-up event and its level parameter.
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";

    static GameAnalytics& Of(quill::engine::World& world) { return world.Service<GameAnalytics>(); }

    void Use(quill::sdk::AnalyticsService* service) { _service = service; }
    void UseEngine(quill::sdk::EngineAnalytics* engine) { _engine = engine; }
    // Starts the service's check of its dependencies, whose status `onChecked` gets later; false
    // (and nothing checked) without a service.
    bool CheckAndFixDependencies(quill::engine::Callback<quill::sdk::AnalyticsDependencyStatus> onChecked);
    // The service's application object once its check has found the dependencies available.
    std::optional<quill::sdk::AnalyticsApp> DefaultApp() const;
    void LogEvent(std::string name, quill::sdk::AnalyticsParameters parameters = {});
    // The engine analytics' game-start event.
    void GameStart();
    // The engine analytics' level-up event.
    void LevelUp(std::string levelName, quill::sdk::AnalyticsParameters parameters);

private:
    quill::sdk::AnalyticsService* _service = nullptr;
    quill::sdk::EngineAnalytics* _engine = nullptr;
};

}  // namespace Quillamor
