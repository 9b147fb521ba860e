#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_queue_handler.h"
#include "core/tasks/units/task_uc_load_scene.h"
#include "platform/engine/handles.h"
#include "platform/engine/world.h"
#include "tests/core/step_unit.h"

// Runs a queue of `Sequential` tasks through the task manager of `world` and notes, frame by
// frame, when each task was first seen started (after the frame's step) and in which frame it
// reported its end (a progress callback of fraction 0). Frames are the world's frame counts. A
// second hand-over starts the watch afresh.
class QueueWatch {
public:
    explicit QueueWatch(quill::engine::World& world) : _world(world) {}

    // Builds the queue "<name>" of the tasks, in order, and hands it over.
    void HandOver(const std::string& name, const std::vector<Quillamor::Task::Task*>& tasks);
    void Step(float dt = 1.0f / 64);
    // Steps until `done` holds, at most `maxFrames` frames; whether it holds.
    template <class Done>
    bool StepUntil(Done done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    bool QueueDone() const { return _handler && _handler->_isDone; }

    // -1 while not seen.
    int64_t StartFrame(const std::string& task) const { return Find(_started, task); }
    int64_t EndFrame(const std::string& task) const { return Find(_ended, task); }
    int EndCount(const std::string& task) const;

private:
    static int64_t Find(const std::map<std::string, int64_t>& frames, const std::string& task);

    quill::engine::World& _world;
    quill::engine::Ref<Quillamor::Task::TaskQueueHandler> _handler;
    std::vector<quill::engine::Ref<Quillamor::Task::Task>> _tasks;
    std::map<std::string, int64_t> _started;
    std::map<std::string, int64_t> _ended;
    std::map<std::string, int> _endCounts;
};

// A task that ends inside its start: the step after the one under test, which shows when the flow
// goes on.
inline StepUnit* NextTask(const std::string& name = "Next") {
    StepUnit* next = StepUnit::CreateTask(name);
    next->insideStart = StepUnit::Inside::End;
    return next;
}

// The unit "Load Scene" that loads (`isLoad`) or unloads the room scene.
Quillamor::Task::TaskUC_LoadScene* LoadSceneUnit(bool isLoad);
