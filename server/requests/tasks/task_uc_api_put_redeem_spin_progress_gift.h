#pragma once

#include <memory>
#include <string_view>

#include "core/framework/data_node.h"
#include "server/requests/social/api_put_redeem_spin_progress_gift.h"
#include "server/requests/tasks/task_uc_api.h"

namespace Quillamor::Task {

// Redeems the spin-progress wheel of the room and shows it: the wheel popup opens in its
// progress-bar result mode with the room theme's look, and the unit ends when the player closes it.
class TaskUC_APIPutRedeemSpinProgressGift
    : public TaskUC_API<TaskUC_APIPutRedeemSpinProgressGift, Quillamor::API::APIPutRedeemSpinProgressGift,
                        &APIMethods::_apiPutRedeemSpinProgressGift, Retry::On> {
    QUILL_COMPONENT(TaskUC_APIPutRedeemSpinProgressGift)
protected:
    void AddCallbacks(Quillamor::Data::API::DataAPIRequest& record) override;

private:
    void OpenWheel(std::shared_ptr<Quillamor::Data::DataNode> wheel);
    // Ends the unit without a wheel, with the reason.
    void ShowNoWheel(std::string_view reason);
};

}  // namespace Quillamor::Task
