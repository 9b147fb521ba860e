#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/sdk/analytics_service.h"

// The start-up flow, a component of the main scene. On its first frame it switches input off on
// UI layers 1 and 2 (they stay off through the login), hands the task manager the queue
// "Enter Game" (the login screen, then a fade in), starts the analytics service's check of its
// dependencies and sends the engine analytics' game-start event.
class TaskAppGameStart : public quill::engine::Component {
    QUILL_COMPONENT(TaskAppGameStart)
public:
    // The analytics service's application object, kept once its check found the dependencies
    // available; empty otherwise, and the game goes on without it.
    std::optional<quill::sdk::AnalyticsApp> app;

protected:
    void Start() override;

private:
    static void EnterGame();
    void CheckAnalytics();
    void OnAnalyticsChecked(quill::sdk::AnalyticsDependencyStatus status);
};
