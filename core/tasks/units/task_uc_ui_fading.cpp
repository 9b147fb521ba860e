#include "core/tasks/units/task_uc_ui_fading.h"

#include <string>

#include "core/tasks/units/ui_handlers_of_scene.h"
#include "platform/engine/console.h"

namespace Quillamor::Task {

void TaskUC_UIFading::SetFading(std::shared_ptr<Quillamor::Data::UIs::DataUIFading> fadingUIData) {
    _fadingUIData = std::move(fadingUIData);
    if (_fadingUIData) _fadingUIData->EndDelegate() += quill::engine::Callback<>::Method<Task>(this, &Task::OnEnd);
}

void TaskUC_UIFading::OnStart() {
    Task::OnStart();
    if (!_fadingUIData) quill::engine::Console::Error(std::string(kTypeName) + " " + gameObject()->name() + ": no fade to run");
    Quillamor::Mgrs::UIMgr_UIViewHandler* views = _fadingUIData ? ViewHandlerFor(kTypeName) : nullptr;
    if (views != nullptr) {
        views->OperateUIFading(_fadingUIData);
    } else {
        OnEnd();
    }
    Task::OnUpdate();
}

}  // namespace Quillamor::Task
