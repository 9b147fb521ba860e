#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tasks/generic_task.h"
#include "platform/engine/world.h"

using Journal = std::vector<std::string>;

// A task unit that follows the unit contract and writes "<name> start|terminate <frame>" into a
// shared journal. It may report its outcome inside its own `OnStart`; otherwise the test reports
// it from outside, as a request's callback would.
class StepUnit : public Quillamor::Task::GenericTask<StepUnit> {
    QUILL_COMPONENT(StepUnit)
public:
    enum class Inside { Nothing, End, Terminate };
    Inside insideStart = Inside::Nothing;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    void OnStart() override {
        Task::OnStart();
        Note("start");
        if (insideStart == Inside::End) OnEnd();
        if (insideStart == Inside::Terminate) Task::OnTerminate();
        Task::OnUpdate();
    }
    void OnTerminate() override {
        Task::OnTerminate();
        Note("terminate");
    }

private:
    void Note(const char* what) {
        journal->push_back(gameObject()->name() + " " + what + " " + std::to_string(world().clock().frameCount));
    }
};
