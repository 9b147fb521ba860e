#include "server/requests/tasks/task_uc_api_put_redeem_spin_progress_gift.h"

#include "core/framework/provided.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"
#include "server/ties/spin_progress_wheel_source.h"

namespace Quillamor::Task {

void TaskUC_APIPutRedeemSpinProgressGift::AddCallbacks(Quillamor::Data::API::DataAPIRequest& record) {
    record._successCBWithData += quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Method(
        this, &TaskUC_APIPutRedeemSpinProgressGift::OpenWheel);
}

// The wheel was redeemed and stored whatever happens here: without a wheel to show, the flow goes on.
void TaskUC_APIPutRedeemSpinProgressGift::OpenWheel(std::shared_ptr<Quillamor::Data::DataNode> wheel) {
    auto* source = Quillamor::Frameworks::Provided<Quillamor::API::ISpinProgressWheelSource>();
    Quillamor::Mgrs::UIMgr* uiMgr = Quillamor::Mgrs::UIMgr::instance();
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = uiMgr != nullptr ? uiMgr->_uiPopupHandler.Get() : nullptr;
    auto roulette = std::dynamic_pointer_cast<Quillamor::API::PlayerInboxReply::RouletteList>(std::move(wheel));
    if (source == nullptr || popups == nullptr || roulette == nullptr) {
        ShowNoWheel(source == nullptr   ? "no wheel look in this scene"
                    : popups == nullptr ? "no popup handler"
                                        : "no wheel in the reply");
        return;
    }
    const int openBefore = popups->GetCurPopupCount();
    popups->CreateUIPopupOperation(Quillamor::Mgrs::PopUpUIType::DailyWheel,
                                   quill::engine::Callback<>::Method<Task>(this, &Task::OnEnd),
                                   source->ProgressBarWheelRecord(std::move(roulette)));
    if (popups->GetCurPopupCount() == openBefore) ShowNoWheel("the wheel popup did not open");
}

void TaskUC_APIPutRedeemSpinProgressGift::ShowNoWheel(std::string_view reason) {
    quill::engine::Console::Warning("Spin-progress wheel not shown: " + std::string(reason));
    OnEnd();
}

}  // namespace Quillamor::Task
