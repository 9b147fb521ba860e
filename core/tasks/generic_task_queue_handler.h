#pragma once

#include <string>

#include "core/tasks/task_queue.h"
#include "core/tasks/task_queue_handler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Task {

template <class T>
class GenericTaskQueueHandler : public TaskQueueHandler {
public:
    // A new object named objName under attachParent, carrying a handler of type T for the queue;
    // the queue's object moves under the handler's object.
    static T* CreateQueueHandlerObj(std::string objName, TaskQueue* taskQueue, TaskQueueHandlerType handlerType,
                                    quill::engine::GameObject* attachParent) {
        quill::engine::GameObject* object = quill::engine::World::Current().CreateObject(std::move(objName), attachParent);
        T* handler = object->AddComponent<T>();
        handler->_taskQueue = taskQueue;
        handler->_taskQHandlerType = handlerType;
        if (taskQueue != nullptr) taskQueue->gameObject()->SetParent(object);
        return handler;
    }
};

}  // namespace Quillamor::Task
