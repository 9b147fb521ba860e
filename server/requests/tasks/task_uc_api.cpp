#include "server/requests/tasks/task_uc_api.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Task {

std::shared_ptr<Quillamor::Data::API::DataAPIRequest> UnitCallRecord(Task& unit, Retry retry) {
    auto record = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    record->_isFailNRetry = retry == Retry::On;
    record->_cancelCB += quill::engine::Callback<>::Method<Task>(&unit, &Task::OnTerminate);
    return record;
}

void AbortUnprepared(Task& unit) {
    quill::engine::Console::Error(unit.gameObject()->name() + ": its request could not be sent; the flow stops here");
    unit.Task::OnTerminate();
}

}  // namespace Quillamor::Task
