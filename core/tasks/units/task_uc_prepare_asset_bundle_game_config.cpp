#include "core/tasks/units/task_uc_prepare_asset_bundle_game_config.h"

#include <string>

#include "core/bundles/asset_bundle_mgr.h"
#include "platform/engine/console.h"

namespace Quillamor::Task {

void TaskUC_PrepareAssetBundleGameConfig::OnStart() {
    Task::OnStart();
    Quillamor::Mgrs::AssetBundleMgr* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
    if (bundles == nullptr) {
        // Nothing would ever report the bundle ready; the flow goes on without it.
        quill::engine::Console::Error(std::string(kTypeName) + ": no AssetBundleMgr in this scene");
        OnEnd();
        return;
    }
    bundles->PrepareGameConfig(quill::engine::Callback<float, bool>::Method(this, &TaskUC_PrepareAssetBundleGameConfig::OnPrepared));
}

void TaskUC_PrepareAssetBundleGameConfig::OnPrepared(float, bool isDone) {
    if (isDone) OnEnd();
}

}  // namespace Quillamor::Task
