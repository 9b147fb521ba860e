#pragma once

#include <string_view>

namespace quill::anim {

class Animator;

// Where a state of the machine stands, as its behaviours and callers see it.
struct AnimatorStateInfo {
    std::string_view name;   // empty when no state runs
    float normalizedTime = 0;  // passes played: not capped at 1, it counts loops
    float length = 0;          // seconds of one pass
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

// Code attached to a state: called when the machine enters the state, on each of its later steps
// (after the time moved on, before transitions are tested) and when it leaves. The old state's
// exit always runs before the new state's enter. Each animator has its own instances.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual std::string_view TypeName() const = 0;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

}  // namespace quill::anim

// Gives a behaviour class its type name, which controllers name it by.
#define QUILL_BEHAVIOUR(Self)                                             \
public:                                                                   \
    static constexpr std::string_view kTypeName = #Self;                  \
    std::string_view TypeName() const override { return kTypeName; }      \
                                                                          \
private:
