#pragma once

namespace Quillamor::Task {

enum class TaskState { OnInit = 0, OnStart = 1, OnUpdate = 2, OnEnd = 3, OnTerminate = 4 };

// How a task joins a batch: a `Fast` task runs beside the task in front of it, a `Sequential`
// one waits for the batch in front of it to finish.
enum class TaskType { Fast = 0, Sequential = 1 };

enum class TaskQueueHandlerState { OnInit = 0, OnStart = 1, OnUpdate = 2, OnEnd = 3, OnDead = 4 };

enum class TaskQueueHandlerType { Fast = 0, Sequential = 1 };

}  // namespace Quillamor::Task
