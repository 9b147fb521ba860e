#include "server/session/task_ui_main_builders.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/units/flow_steps.h"
#include "server/session/login_loading_queue.h"

namespace {

using namespace Quillamor::Task;
using Quillamor::Data::UIs::DataUIFading;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

Task* ChangingToLoadingUI() { return GoToUIStep("Changing to Loading UI", UIViewType::UILoading); }

// Hands the queue over, once its opening steps are in, with the steps every chain shares.
void RunChain(TaskQueue* queue) {
    AddDataLoadingSteps(*queue, {});
    queue->AddtoQueue(FadeStep("Fade Out", DataUIFading::UIFadingType::FadeOut, 2), {}, -1);
    queue->AddtoQueue(GoToUIStep("Changing to Lobby UI", UIViewType::UILobby), {}, -1);
    queue->AddtoQueue(FadeStep("Fade In", DataUIFading::UIFadingType::FadeIn, 1), {}, -1);
    queue->AddtoQueue(StartMsgNoticeStep(), {}, -1);
    TaskMgr::instance()->CreateSequentialTask(queue);
    StartLobbyAmbience();
}

// The chain's queue, or null (logged) without a task manager to run it.
TaskQueue* ChainQueue(const std::string& name) {
    if (TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "No task manager to run \"" + name + "\"");
        return nullptr;
    }
    return TaskQueue::CreateTaskQueue(name);
}

}  // namespace

void TaskUIMain_OnClickDeviceBtn::Init() {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo, "Go To Lobby" + std::string(44, '+'));
    TaskQueue* queue = ChainQueue("On Click Device Login Btn");
    if (queue == nullptr) return;
    queue->AddtoQueue(ChangingToLoadingUI(), {}, -1);
    queue->AddtoQueue(ServerLoginStep(LoginIdentity::Device), {}, -1);
    RunChain(queue);
}

void TaskUIMain_OnClickFBLoginBtn::Init() {
    TaskQueue* queue = ChainQueue("On Click FB Login Btn");
    if (queue == nullptr) return;
    queue->AddtoQueue(IdentityStep(LoginIdentity::Facebook), {}, -1);
    queue->AddtoQueue(ChangingToLoadingUI(), {}, -1);
    queue->AddtoQueue(ServerLoginStep(LoginIdentity::Facebook), {}, -1);
    RunChain(queue);
}

void TaskUIMain_OnClickAppleLoginBtn::Init() {
    TaskQueue* queue = ChainQueue("On Click Apple Login Btn");
    if (queue == nullptr) return;
    queue->AddtoQueue(ChangingToLoadingUI(), {}, -1);
    queue->AddtoQueue(ServerLoginStep(LoginIdentity::Apple), {}, -1);
    RunChain(queue);
}
