#include "core/tasks/units/flow_steps.h"

#include <memory>
#include <utility>

#include "core/tasks/units/task_uc_go_to_ui.h"
#include "core/tasks/units/task_uc_load_scene.h"
#include "core/tasks/units/task_uc_ui_fading.h"

namespace Quillamor::Task {

using Quillamor::Data::UIs::DataUIFading;

Task* GoToUIStep(std::string label, Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType type) {
    auto* unit = TaskUC_GoToUI::CreateSequentialTask(std::move(label));
    unit->_goToUIType = type;
    return unit;
}

Task* FadeStep(std::string label, DataUIFading::UIFadingType type, float speed) {
    auto fading = std::make_shared<DataUIFading>();
    fading->_fadingType = type;
    fading->_fadeOutSpeed = speed;
    fading->_fadeInSpeed = speed;
    auto* unit = TaskUC_UIFading::CreateSequentialTask(std::move(label));
    unit->SetFading(std::move(fading));
    return unit;
}

Task* LoadSceneStep(std::string label, bool isLoad) {
    auto* unit = TaskUC_LoadScene::CreateSequentialTask(std::move(label));
    unit->_isLoad = isLoad;
    return unit;
}

}  // namespace Quillamor::Task
