/*
 * Leaves an ordered text trace of a component's lifecycle, so a test can compare hook order with
 * plain strings.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

// A component that writes each lifecycle hook into a shared journal as "<object>.<hook>".
class Recorder : public quill::engine::Component {
    QUILL_COMPONENT(Recorder)
public:
    // Shared ownership lets a test copy the pointer and still read the trace after the component
    // has been destroyed.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal->push_back(gameObject()->name() + "." + hook); }
};
