#include "queue_watch.h"

#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "platform/engine/game_object.h"

void QueueWatch::HandOver(const std::string& name, const std::vector<Quillamor::Task::Task*>& tasks) {
    _tasks.clear();
    _started.clear();
    _ended.clear();
    _endCounts.clear();
    Quillamor::Task::TaskQueue* queue = Quillamor::Task::TaskQueue::CreateTaskQueue(name);
    for (Quillamor::Task::Task* task : tasks) {
        task->_taskType = Quillamor::Task::TaskType::Sequential;
        const std::string label = task->gameObject()->name();
        queue->AddtoQueue(task, CBWithFloat([this, label](float) {
                              _ended.try_emplace(label, _world.clock().frameCount);
                              ++_endCounts[label];
                          }),
                          0);
        _tasks.emplace_back(task);
    }
    Quillamor::Task::TaskMgr::instance()->CreateSequentialTask(queue);
    _handler = queue->gameObject()->parent()->GetComponent<Quillamor::Task::TaskQueueHandler>();
}

void QueueWatch::Step(float dt) {
    _world.Step(dt);
    for (const auto& task : _tasks)
        if (task && task->_taskState != Quillamor::Task::TaskState::OnInit)
            _started.try_emplace(task->gameObject()->name(), _world.clock().frameCount);
}

int QueueWatch::EndCount(const std::string& task) const {
    auto it = _endCounts.find(task);
    return it == _endCounts.end() ? 0 : it->second;
}

int64_t QueueWatch::Find(const std::map<std::string, int64_t>& frames, const std::string& task) {
    auto it = frames.find(task);
    return it == frames.end() ? -1 : it->second;
}

Quillamor::Task::TaskUC_LoadScene* LoadSceneUnit(bool isLoad) {
    auto* unit = Quillamor::Task::TaskUC_LoadScene::CreateTask("Load Scene");
    unit->_isLoad = isLoad;
    return unit;
}
