#include "server/state/task_uc_preload_promotion_asset.h"

#include "platform/engine/console.h"
#include "server/state/promotion_mgr.h"

namespace Quillamor::Task {

void TaskUC_PreloadPromotionAsset::OnStart() {
    Task::OnStart();
    Quillamor::Mgrs::PromotionMgr* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    if (promotions == nullptr) {
        // The loading goes on without promotion files rather than waiting for a manager that
        // is not there.
        quill::engine::Console::Error("TaskUC_PreloadPromotionAsset: no PromotionMgr in the scene; nothing is preloaded");
        OnEnd();
        return;
    }
    promotions->preloadAsset(quill::engine::Callback<>::Method<Task>(this, &Task::OnEnd), progressCB, fromProgress, toProgress);
}

void TaskUC_PreloadPromotionAsset::Fields(quill::engine::FieldVisitor& v) {
    Task::Fields(v);
    v("fromProgress", fromProgress);
    v("toProgress", toProgress);
}

}  // namespace Quillamor::Task
