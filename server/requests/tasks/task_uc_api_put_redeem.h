#pragma once

#include <string>

#include "server/requests/social/api_put_redeem.h"
#include "server/requests/tasks/task_uc_api.h"

namespace Quillamor::Task {

// Redeems the gift `_redeemGiftId`. A redeem is never re-sent blindly (it grants goods), so it
// goes out once; when it fails the unit aborts its queue, whose units undo what they showed, and
// the task runner moves on to the next flow.
class TaskUC_APIPutRedeem
    : public TaskUC_API<TaskUC_APIPutRedeem, Quillamor::API::APIPutRedeem, &APIMethods::_apiPutRedeem, Retry::Off> {
    QUILL_COMPONENT(TaskUC_APIPutRedeem)
public:
    std::string _redeemGiftId;
    void WriteParameter(Quillamor::API::APIPutRedeem& on) { on._redeemGiftId = _redeemGiftId; }

protected:
    void AddCallbacks(Quillamor::Data::API::DataAPIRequest& record) override {
        TaskUC_API::AddCallbacks(record);
        record._failCB += quill::engine::Callback<>::Method<Task>(this, &Task::OnTerminate);
    }
};

}  // namespace Quillamor::Task
