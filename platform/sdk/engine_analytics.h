#pragma once

#include <string>

#include "platform/sdk/analytics_event.h"

namespace quill::sdk {

// The engine's own analytics: the game-start event and the level-up event.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;
    virtual void GameStart() = 0;
    virtual void LevelUp(std::string levelName, AnalyticsParameters parameters) = 0;
};

}  // namespace quill::sdk
