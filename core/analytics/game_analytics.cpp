#include "core/analytics/game_analytics.h"

#include <utility>

namespace Quillamor {

bool GameAnalytics::CheckAndFixDependencies(quill::engine::Callback<quill::sdk::AnalyticsDependencyStatus> onChecked) {
    if (_service == nullptr) return false;
    _service->CheckAndFixDependencies(std::move(onChecked));
    return true;
}

std::optional<quill::sdk::AnalyticsApp> GameAnalytics::DefaultApp() const {
    return _service != nullptr ? _service->DefaultApp() : std::nullopt;
}

void GameAnalytics::LogEvent(std::string name, quill::sdk::AnalyticsParameters parameters) {
    if (_service != nullptr) _service->LogEvent(std::move(name), std::move(parameters));
}

void GameAnalytics::GameStart() {
    if (_engine != nullptr) _engine->GameStart();
}

void GameAnalytics::LevelUp(std::string levelName, quill::sdk::AnalyticsParameters parameters) {
    if (_engine != nullptr) _engine->LevelUp(std::move(levelName), std::move(parameters));
}

}  // namespace Quillamor
