#include "core/analytics/game_analytics.h"

#include <utility>

namespace Quillamor {

void GameAnalytics::LogEvent(std::string name, quill::sdk::AnalyticsParameters parameters) {
    if (_service != nullptr) _service->LogEvent(std::move(name), std::move(parameters));
}

}  // namespace Quillamor
