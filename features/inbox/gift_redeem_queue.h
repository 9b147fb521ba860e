#pragma once

#include <string>

#include "core/framework/callbacks.h"
#include "core/tasks/task.h"

namespace Quillamor::Task {

// Hands the task runner the queue "Enter Game" that redeems the gift `giftId`, every unit
// Sequential: "Redeem Gift Msg", "Get Player Info", `refresh` (the request that brings the list
// the gift was on), then "Refresh this UI", a carrier that calls `onRefreshed` at once. When a
// step before the carrier fails, the queue is aborted and the carrier calls `onAborted` instead.
// Without a task runner in the scene nothing is sent: `refresh` goes, the error is logged and
// `onAborted` runs.
void QueueGiftRedeem(const std::string& giftId, Task* refresh, CB onRefreshed, CB onAborted);

}  // namespace Quillamor::Task
