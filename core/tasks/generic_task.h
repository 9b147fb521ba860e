#pragma once

#include <string>

#include "core/tasks/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Task {

// Base of every task unit; T is the unit class itself.
template <class T>
class GenericTask : public Task {
public:
    // A new scene object named after the step, carrying a new unit of type T.
    static T* CreateTask(std::string objName) {
        return quill::engine::World::Current().CreateObject(std::move(objName))->template AddComponent<T>();
    }
    // The same, of task type Sequential, which every flow builder gives its units.
    static T* CreateSequentialTask(std::string objName) {
        T* unit = CreateTask(std::move(objName));
        unit->_taskType = TaskType::Sequential;
        return unit;
    }
};

}  // namespace Quillamor::Task
