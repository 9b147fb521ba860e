#pragma once

#include <string>

#include "platform/engine/world.h"
#include "platform/sdk/analytics_service.h"

namespace Quillamor {

// The analytics service game code sends its events to: one per world
// (`GameAnalytics::Of(world)`). Start-up (or a test) hands it the service with Use, and clears it
// with Use(nullptr) before the service goes; without a service events are dropped.
class GameAnalytics {
public:
    // The service's standard login event.
    static constexpr const char* kEventLogin = "login";

    static GameAnalytics& Of(quill::engine::World& world) { return world.Service<GameAnalytics>(); }

    void Use(quill::sdk::AnalyticsService* service) { _service = service; }
    void LogEvent(std::string name, quill::sdk::AnalyticsParameters parameters = {});

private:
    quill::sdk::AnalyticsService* _service = nullptr;
};

}  // namespace Quillamor
