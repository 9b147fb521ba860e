#include "lobby/overlay_bar/task_ui_overlay_bar_flows.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/popups/pop_up_ui_type.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "core/tasks/units/task_uc_open_ui_popup.h"
#include "server/requests/tasks/task_uc_api_player_units.h"

namespace {

using Quillamor::Mgrs::PopUpUIType;
using Quillamor::Task::TaskMgr;
using Quillamor::Task::TaskQueue;

constexpr const char* kOpenPopupStep = "Open UIPopup Task";

// A new queue, or null (logged) in a scene without a task manager, where it could never run.
TaskQueue* NewQueue(const std::string& name) {
    if (TaskMgr::instance() != nullptr) return TaskQueue::CreateTaskQueue(name);
    Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::GameSystem, "No task manager to run \"" + name + "\"");
    return nullptr;
}

template <class Unit>
void AddStep(TaskQueue& queue, const std::string& label) {
    queue.AddtoQueue(Unit::CreateSequentialTask(label), {}, -1);
}

void AddPopupStep(TaskQueue& queue, PopUpUIType type, const std::string& label = kOpenPopupStep) {
    auto* open = Quillamor::Task::TaskUC_OpenUIPopup::CreateSequentialTask(label);
    open->_openPopupUIType = type;
    queue.AddtoQueue(open, {}, -1);
}

// A request step, then the popup.
template <class Request>
void QueueRequestThenPopup(const std::string& name, const std::string& requestLabel, PopUpUIType type,
                           const std::string& popupLabel = kOpenPopupStep) {
    TaskQueue* queue = NewQueue(name);
    if (queue == nullptr) return;
    AddStep<Request>(*queue, requestLabel);
    AddPopupStep(*queue, type, popupLabel);
    TaskMgr::instance()->CreateSequentialTask(queue);
}

}  // namespace

void TaskUIOverlayBar_LobbyBottomBar_OnClickLuckyWheelBtn::Init() {
    TaskQueue* queue = NewQueue("On Click UIOverlayBar_LobbyBottomBar LuckyWheel Btn");
    if (queue == nullptr) {
        if (cb) cb();
        return;
    }
    AddStep<Quillamor::Task::TaskUC_APIGetPlayerInbox>(*queue, "Get Player Inbox");
    AddPopupStep(*queue, PopUpUIType::DailyWheel);
    auto* callback = Quillamor::Task::TaskUC_Carrier::CreateSequentialTask("callback");
    callback->_cb = cb;
    callback->_onAbortedCB = cb;
    queue->AddtoQueue(callback, {}, -1);
    TaskMgr::instance()->CreateSequentialTask(queue);
}

void TaskUIOverlayBar_LobbyTopBar_OnClickPPlayerMailBoxBtn::Init() {
    QueueRequestThenPopup<Quillamor::Task::TaskUC_APIGetPlayerInbox>("On Click UIOverlayBar MailBox Btn", "API Get Player Inbox",
                                                                     PopUpUIType::MailBox);
}

void TaskUIOverlayBar_LobbyTopBar_OnClickPiggyBtn::Init() {
    QueueRequestThenPopup<Quillamor::Task::TaskUC_APIGetPiggyBank>("On Click UIOverlayBar Piggy Btn", "API Get Piggy Bank",
                                                                   PopUpUIType::PiggyBank);
}

void TaskUIOverlayBar_LobbyBottomBar_OnClickMissionBtn::Init() {
    QueueRequestThenPopup<Quillamor::Task::TaskUC_APIGetPlayerMission>("On Click Mission Btn", "TaskUC_APIGetPlayerMission",
                                                                       PopUpUIType::Mission, "Open UI Popup");
}

void TaskUIOverlayBar_LobbyTopBar_OnClickProfileBtn::Init() {
    TaskQueue* queue = NewQueue("On Click UIOverlayBar Profile Btn");
    if (queue == nullptr) return;
    AddPopupStep(*queue, PopUpUIType::Profile_TabProfile);
    TaskMgr::instance()->CreateSequentialTask(queue);
}
