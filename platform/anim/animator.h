#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/state_behaviour.h"
#include "platform/engine/component.h"

namespace quill::anim {

struct AnimatorTransitionInfo {
    std::string name;  // "A -> B"; empty when none runs
    float normalizedTime = 0;
    float duration = 0;
    bool IsName(std::string_view transition) const { return !name.empty() && name == transition; }
};

// Runs a controller's state machine on layer 0, on scaled time. Each step either takes in a
// requested Play (the old state's exit, then the new state's enter at its start time) or moves
// the state's normalized time on by dt x speed x state speed / length, runs the state's updates
// and then tests the transitions (from any state first), a firing one taking effect in the same
// step. The machine's speed stays when the state changes. Enabling the animator (again) starts
// over from the default state with the parameters at their defaults.
class Animator : public engine::Component {
    QUILL_COMPONENT(Animator)
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;

    void Fields(engine::FieldVisitor& v) override;

    // Takes effect at the next step; an unknown state is logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Layer 0 only; other layers read as empty.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    // Clips playing on the layer: 1 for a state with a clip, 0 for one without.
    int GetCurrentAnimatorClipInfoCount(int layer) const;

    // The first behaviour of type T on any state; nullptr when none.
    template <class T>
    T* GetBehaviour();
    // Attaches a behaviour made in code to a state of the controller.
    void AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour);

    // One step of the machine; run by the animation system.
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Runtime {
        float number = 0;
        bool set = false;
    };
    struct Running {
        int state = -1;
        float normalizedTime = 0;
    };

    void Bind();
    void Reset();
    void Advance(float dt);
    Runtime* Parameter(std::string_view name, ParameterType type, const char* call);
    const Runtime* Parameter(std::string_view name, ParameterType type, const char* call) const;
    AnimatorStateInfo Info() const;
    template <class Hook>
    void Notify(Hook hook);
    void Enter(int state, float normalizedTime);
    bool Holds(const ConditionDesc& condition) const;
    bool Ready(const TransitionDesc& transition, float before) const;
    void Fire(const TransitionDesc& transition);

    std::shared_ptr<AnimatorController> _bound;  // the controller the runtime state was built for
    std::vector<Runtime> _parameters;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;  // per state
    Running _current;
    int _pending = -1;
    float _pendingTime = 0;
    AnimatorTransitionInfo _transition;
    float _transitionElapsed = 0;
    bool _stepping = false;
};

template <class T>
T* Animator::GetBehaviour() {
    Bind();
    for (const auto& state : _behaviours)
        for (const auto& b : state)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
}

}  // namespace quill::anim
