#pragma once

#include <string>

#include "core/tasks/task.h"
#include "core/ui/view_handler.h"
#include "core/ui/view_records.h"

// The screen and fade steps the flow builders share, each a Sequential unit named by its label.
namespace Quillamor::Task {

// A `TaskUC_GoToUI` to the screen `type`.
Task* GoToUIStep(std::string label, Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType type);
// A `TaskUC_UIFading` of the kind `type` at `speed`, ending when the fade ends.
Task* FadeStep(std::string label, Quillamor::Data::UIs::DataUIFading::UIFadingType type, float speed);
// A `TaskUC_LoadScene` that loads the room scene (`isLoad`) or unloads it.
Task* LoadSceneStep(std::string label, bool isLoad);

}  // namespace Quillamor::Task
