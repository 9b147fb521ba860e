/*
 * Runs a controller's state machine for one object. Play and the parameter setters only record
 * what is wanted; Step acts on it by entering a pending state, or by moving the current state's
 * time on, telling its behaviours and firing at most one transition. The parameter values and
 * behaviour lists run parallel to the lists of the bound controller, so indices are valid for that
 * controller only, and Bind rebuilds everything when another one is assigned. Only layer 0 exists;
 * queries for other layers get empty answers.
 */
#include "platform/anim/animator.h"

#include <cmath>
#include <utility>

#include "platform/anim/animation_system.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quill::anim {

void Animator::Fields(engine::FieldVisitor& v) {
    v("controller", controller);
    v("speed", speed);
}

void Animator::Awake() { Animation(world()).Add(this); }

// Enabling starts the machine afresh, with default parameters and no current state. Bind runs
// before the pending state is saved: if the controller has changed, its Reset has already replaced
// an index that belonged to the old one.
void Animator::OnEnable() {
    Bind();
    int pending = _pending;
    float pendingTime = _pendingTime;
    Reset();
    if (pending >= 0) {  // a Play asked for while disabled still holds
        _pending = pending;
        _pendingTime = pendingTime;
    }
}

void Animator::Bind() {
    // Inside a step behaviours are running; a new controller waits for the next step.
    if (controller == _bound || _stepping) return;
    _bound = controller;
    _behaviours.clear();
    if (_bound) {
        const BehaviourRegistry& registry = Animation(world()).behaviours();
        for (const StateDesc& state : _bound->states) {
            // Each state gets a list, even an empty one, because the lists are found by state
            // index. An unknown behaviour type is logged and left out.
            auto& made = _behaviours.emplace_back();
            for (const std::string& type : state.behaviours) {
                if (auto behaviour = registry.Create(type)) {
                    made.push_back(std::move(behaviour));
                } else {
                    engine::Console::Error("Animator of '" + gameObject()->name() + "': no behaviour type '" + type +
                                           "' for state '" + state.name + "'");
                }
            }
        }
    }
    Reset();
}

// Clears the run but keeps the behaviours, including those attached by AddBehaviour; only a change
// of controller drops them.
void Animator::Reset() {
    _parameters.clear();
    _current = {};
    _pending = -1;
    _transition = {};
    if (!_bound) return;
    // The default fills both the number and the flag, so a default of 1 reads as 1 or as true,
    // depending on the parameter's type.
    for (const ParameterDesc& p : _bound->parameters) _parameters.push_back({p.defaultValue, p.defaultValue != 0});
    _pending = _bound->StateIndex(_bound->defaultState);
    _pendingTime = 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Bind();
    int index = _bound && layer == 0 ? _bound->StateIndex(state) : -1;
    if (index < 0) {
        engine::Console::Warning("Animator of '" + gameObject()->name() + "': no state '" + std::string(state) +
                                 "' on layer " + std::to_string(layer));
        return;
    }
    // The state is entered in a coming step, not here. A second Play before that replaces the
    // first, while a failed one leaves it standing.
    _pending = index;
    _pendingTime = normalizedTime;
}

// ---------------------------------------------------------------- parameters

Animator::Runtime* Animator::Parameter(std::string_view name, ParameterType type, const char* call) {
    // Binding first makes a value set right after a controller is assigned land in the new
    // parameter list. The const getters cannot bind, so until then they read the old one.
    Bind();
    return const_cast<Runtime*>(std::as_const(*this).Parameter(name, type, call));
}

const Animator::Runtime* Animator::Parameter(std::string_view name, ParameterType type, const char* call) const {
    int index = _bound ? _bound->ParameterIndex(name) : -1;
    if (index >= 0 && static_cast<size_t>(index) < _parameters.size()) {
        ParameterType actual = _bound->parameters[static_cast<size_t>(index)].type;
        // Bool and Trigger share the flag and may stand in for each other: SetBool works on a
        // trigger. Int and Float must match exactly, so SetInteger on a float parameter only
        // warns.
        bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
        bool actualFlag = actual == ParameterType::Bool || actual == ParameterType::Trigger;
        if (actual == type || (flag && actualFlag)) return &_parameters[static_cast<size_t>(index)];
    }
    engine::Console::Warning("Animator." + std::string(call) + " on '" + gameObject()->name() + "': parameter '" +
                             std::string(name) + "' does not exist or is of another type");
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Runtime* p = Parameter(name, ParameterType::Bool, "SetBool")) p->set = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Runtime* p = Parameter(name, ParameterType::Bool, "GetBool");
    return p != nullptr && p->set;
}
void Animator::SetTrigger(std::string_view name) {
    if (Runtime* p = Parameter(name, ParameterType::Trigger, "SetTrigger")) p->set = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Runtime* p = Parameter(name, ParameterType::Trigger, "ResetTrigger")) p->set = false;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Integers are kept as floats, which are exact up to 16777216 in size.
    if (Runtime* p = Parameter(name, ParameterType::Int, "SetInteger")) p->number = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Runtime* p = Parameter(name, ParameterType::Int, "GetInteger");
    return p != nullptr ? static_cast<int>(p->number) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Runtime* p = Parameter(name, ParameterType::Float, "SetFloat")) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Runtime* p = Parameter(name, ParameterType::Float, "GetFloat");
    return p != nullptr ? p->number : 0;
}

// ---------------------------------------------------------------- queries

AnimatorStateInfo Animator::Info() const {
    if (!_bound || _current.state < 0) return {};
    const StateDesc& s = _bound->states[static_cast<size_t>(_current.state)];
    return {s.name, _current.normalizedTime, s.length, s.speed, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return layer == 0 ? Info() : AnimatorStateInfo{}; }

bool Animator::IsInTransition(int layer) const { return layer == 0 && !_transition.name.empty(); }

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    return layer == 0 ? _transition : AnimatorTransitionInfo{};
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const {
    if (layer != 0 || !_bound || _current.state < 0) return 0;
    return _bound->states[static_cast<size_t>(_current.state)].clip.empty() ? 0 : 1;
}

void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour) {
    Bind();
    int index = _bound ? _bound->StateIndex(state) : -1;
    if (index < 0 || !behaviour) {
        engine::Console::Warning("Animator of '" + gameObject()->name() + "': no state '" + std::string(state) +
                                 "' to attach a behaviour to");
        return;
    }
    // A behaviour attached between steps to the state already running gets updates at once, but no
    // OnStateEnter until that state is entered again.
    _behaviours[static_cast<size_t>(index)].push_back(std::move(behaviour));
}

// ---------------------------------------------------------------- stepping

template <class Hook>
void Animator::Notify(Hook hook) {
    // Read once, so that the whole walk stays on one state's list.
    int state = _current.state;
    // A behaviour may attach more behaviours: walk by index.
    for (size_t i = 0; i < _behaviours[static_cast<size_t>(state)].size(); ++i)
        hook(*_behaviours[static_cast<size_t>(state)][i], Info());
}

// The exit hooks run before the current state changes, so they still see the old state and its
// last time. Entering the state that is already current also exits and enters it.
void Animator::Enter(int state, float normalizedTime) {
    if (_current.state >= 0) Notify([this](StateBehaviour& b, const AnimatorStateInfo& info) { b.OnStateExit(*this, info, 0); });
    _current = {state, normalizedTime};
    Notify([this](StateBehaviour& b, const AnimatorStateInfo& info) { b.OnStateEnter(*this, info, 0); });
}

bool Animator::Holds(const ConditionDesc& c) const {
    int index = _bound->ParameterIndex(c.parameter);
    // A condition on an unknown parameter never holds. Fire relies on this when it uses parameter
    // indices unchecked.
    if (index < 0) return false;
    const Runtime& p = _parameters[static_cast<size_t>(index)];
    switch (c.mode) {
        case ConditionMode::If: return p.set;
        case ConditionMode::IfNot: return !p.set;
        case ConditionMode::Greater: return p.number > c.threshold;
        case ConditionMode::Less: return p.number < c.threshold;
        case ConditionMode::Equals: return p.number == c.threshold;
        case ConditionMode::NotEqual: return p.number != c.threshold;
    }
    return false;
}

bool Animator::Ready(const TransitionDesc& t, float before) const {
    if (t.exitTime) {
        float exit = *t.exitTime;
        float now = _current.normalizedTime;
        bool loops = _bound->states[static_cast<size_t>(_current.state)].loop;
        // A looping state's time keeps growing, so an exit point below 1 counts once per lap, in
        // the step that crosses it. With exit 0.9, going from 1.85 to 1.95 gives floors 0 and 1
        // and is reached; going from 1.95 to 2.05 gives 1 and 1 and is not. In other cases the
        // exit stays reached once passed.
        bool reached = loops && exit < 1 ? std::floor(before - exit) < std::floor(now - exit) : now >= exit;
        if (!reached) return false;
    }
    for (const ConditionDesc& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

void Animator::Fire(const TransitionDesc& t) {
    // Only the triggers of the transition that fires are used up, and before Enter, so a hook can
    // set one again for a later transition.
    for (const ConditionDesc& c : t.conditions) {
        int index = _bound->ParameterIndex(c.parameter);
        if (_bound->parameters[static_cast<size_t>(index)].type == ParameterType::Trigger)
            _parameters[static_cast<size_t>(index)].set = false;
    }
    const std::string& from = _bound->states[static_cast<size_t>(_current.state)].name;
    // The target becomes current at once; this record only times the cross-fade. An empty name
    // means none is running, as after a duration of 0.
    _transition = t.duration > 0 ? AnimatorTransitionInfo{from + " -> " + t.to, 0, t.duration} : AnimatorTransitionInfo{};
    _transitionElapsed = 0;
    Enter(_bound->StateIndex(t.to), 0);
}

void Animator::Step(float dt) {
    Bind();
    if (!_bound) return;
    // Keeps Bind from replacing the controller and behaviour lists while Advance and the hooks are
    // using them.
    _stepping = true;
    Advance(dt);
    _stepping = false;
}

void Animator::Advance(float dt) {
    if (_pending >= 0) {
        int state = _pending;
        // Cleared before Enter, so that a Play made by an enter or exit hook is kept for the next
        // step.
        _pending = -1;
        _transition = {};
        Enter(state, _pendingTime);
        return;
    }
    if (_current.state < 0) return;
    const StateDesc& state = _bound->states[static_cast<size_t>(_current.state)];
    float before = _current.normalizedTime;
    // Time is counted in state lengths: a dt of 0.1 at state speed 2 and length 0.5 adds 0.4.
    _current.normalizedTime += dt * speed * state.speed / state.length;
    // Noted before the fade can end, so the step that ends it fires nothing. With duration 0.25
    // and steps of 0.1, the fade ends in the third step and transitions are tried from the fourth.
    bool crossFading = !_transition.name.empty();
    if (crossFading) {
        _transitionElapsed += dt * speed;
        _transition.normalizedTime = _transitionElapsed / _transition.duration;
        if (_transitionElapsed >= _transition.duration) _transition = {};
    }
    Notify([this](StateBehaviour& b, const AnimatorStateInfo& info) { b.OnStateUpdate(*this, info, 0); });
    // While a cross-fade runs it is not interrupted; a Play asked for in an update waits its step.
    if (crossFading || _pending >= 0) return;
    // Transitions from any state are tried first, then those of the current state. Within each
    // pass the first ready one in list order wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (const TransitionDesc& t : _bound->transitions) {
            bool fromAny = t.from == kAnyState;
            if (fromAny != (pass == 0)) continue;
            if (!fromAny && t.from != _bound->states[static_cast<size_t>(_current.state)].name) continue;
            if (fromAny && !t.canTransitionToSelf && _bound->StateIndex(t.to) == _current.state) continue;
            if (!Ready(t, before)) continue;
            Fire(t);
            return;
        }
    }
}

}  // namespace quill::anim
