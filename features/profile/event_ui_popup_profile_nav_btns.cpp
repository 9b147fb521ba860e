#include "features/profile/event_ui_popup_profile_nav_btns.h"

#include "core/debug/game_log.h"
#include "core/device/game_device.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "core/tasks/units/task_uc_carrier.h"
#include "features/profile/ui_popup_profile.h"

namespace Quillamor::Events {

using namespace Quillamor::Task;

void EventUIPopupProfileSwitchTabBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (TaskMgr::instance() == nullptr) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "No task manager runs: the profile tab stays as it is");
        return;
    }
    TaskQueue* queue = TaskQueue::CreateTaskQueue("On Click UIOverlayBar Profile Btn");
    TaskUC_Carrier* carrier = TaskUC_Carrier::CreateSequentialTask("Task Carrier 2");
    carrier->_cb = quill::engine::Callback<>::Method(this, &EventUIPopupProfileSwitchTabBtn::ShowTab);
    queue->AddtoQueue(carrier, {}, -1);
    TaskMgr::instance()->CreateSequentialTask(queue);
}

void EventUIPopupProfileSwitchTabBtn::ShowTab() {
    if (_profilePopUI) _profilePopUI->ToggleTab(_selectedTab);
}

void EventUIPopupProfileSwitchTabBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_selectedTab", _selectedTab);
    v("_profilePopUI", _profilePopUI);
}

void EventUIPopupProfileSetting_GoToTNCBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    quill::sdk::Device* device = GameDevice::Of(world()).device();
    if (device == nullptr || !device->OpenURL(Common::URL_TNC))
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "The terms page did not open: " + Common::URL_TNC);
}

}  // namespace Quillamor::Events
