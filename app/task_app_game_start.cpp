#include "app/task_app_game_start.h"

#include <memory>
#include <string>

#include "core/analytics/game_analytics.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/flow_steps.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_records.h"
#include "platform/engine/console.h"

namespace {

using Quillamor::Data::UIs::DataUIFading;

Quillamor::Task::Task* ChangingToMainUI() {
    return Quillamor::Task::GoToUIStep("Changing to Main UI", Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UIMain);
}

Quillamor::Task::Task* FadeIn() { return Quillamor::Task::FadeStep("Fade In", DataUIFading::UIFadingType::FadeIn, 1); }

}  // namespace

void TaskAppGameStart::Start() {
    if (Quillamor::Mgrs::UIMgr* uiMgr = Quillamor::Mgrs::UIMgr::instance()) {
        uiMgr->ToggleAllUILayerInteraction(false);
    } else {
        quill::engine::Console::Error("TaskAppGameStart: no UIMgr in this scene; screen input stays as it is");
    }
    EnterGame();
    CheckAnalytics();
    Quillamor::GameAnalytics::Of(world()).GameStart();
}

void TaskAppGameStart::EnterGame() {
    Quillamor::Task::TaskMgr* taskMgr = Quillamor::Task::TaskMgr::instance();
    if (taskMgr == nullptr) {
        quill::engine::Console::Error("TaskAppGameStart: no TaskMgr in this scene; the game cannot enter");
        return;
    }
    Quillamor::Task::TaskQueue* queue = Quillamor::Task::TaskQueue::CreateTaskQueue("Enter Game");
    queue->AddtoQueue(ChangingToMainUI(), {}, -1);
    queue->AddtoQueue(FadeIn(), {}, -1);
    taskMgr->CreateSequentialTask(queue);
}

void TaskAppGameStart::CheckAnalytics() {
    auto onChecked = quill::engine::Callback<quill::sdk::AnalyticsDependencyStatus>::Method(this, &TaskAppGameStart::OnAnalyticsChecked);
    if (!Quillamor::GameAnalytics::Of(world()).CheckAndFixDependencies(onChecked))
        quill::engine::Console::Warning("TaskAppGameStart: no analytics service; the game runs without it");
}

void TaskAppGameStart::OnAnalyticsChecked(quill::sdk::AnalyticsDependencyStatus status) {
    if (status == quill::sdk::AnalyticsDependencyStatus::Available) {
        app = Quillamor::GameAnalytics::Of(world()).DefaultApp();
        return;
    }
    quill::engine::Console::Error("Could not resolve all analytics dependencies: " + std::string(quill::sdk::NameOf(status)));
}
