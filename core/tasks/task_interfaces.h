/*
 * Declares the hooks that tasks, queues and queue handlers implement, with Task only
 * forward-declared because a pointer is enough here and the header need not include the class that
 * implements ITask.
 */
#pragma once

#include "core/framework/callbacks.h"

namespace Quillamor::Task {

class Task;

class ITask {
public:
    virtual ~ITask() = default;
    virtual void OnInit() = 0;
    virtual void OnStart() = 0;
    virtual void OnEnd() = 0;
};

class ITaskQueue {
public:
    virtual ~ITaskQueue() = default;
    virtual void AddtoQueue(Task* task, CBWithFloat progressCallback, float progress) = 0;
    virtual void RemoveFromQueue() = 0;
};

class ITaskQueueHandler {
public:
    virtual ~ITaskQueueHandler() = default;
    virtual void OnInit() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
};

}  // namespace Quillamor::Task
