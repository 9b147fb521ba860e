/*
 * Passes events straight on to whichever service is set at that moment, moving the arguments
 * along; nothing is queued for a service set later.
 */
#include "core/analytics/game_analytics.h"

#include <utility>

namespace Quillamor {

void GameAnalytics::LogEvent(std::string name, quill::sdk::AnalyticsParameters parameters) {
    if (_service != nullptr) _service->LogEvent(std::move(name), std::move(parameters));
}

void GameAnalytics::LevelUp(std::string levelName, quill::sdk::AnalyticsParameters parameters) {
    if (_engine != nullptr) _engine->LevelUp(std::move(levelName), std::move(parameters));
}

}  // namespace Quillamor
