#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"

namespace quill::engine {
class World;
}

namespace quill::anim {

enum class ParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct ParameterDesc {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // a bool or trigger is set when non-zero
};

struct ConditionDesc {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct StateDesc {
    std::string name;
    std::string clip;  // empty: a state without a clip (none playing on the layer)
    float length = 1;  // seconds of the clip
    float speed = 1;
    bool loop = false;
    std::vector<std::string> behaviours;  // type names, made through the behaviour registry
};

// From a state (or from any state when `from` is kAnyState) to another. With an exit time it fires
// once the state's normalized time reaches it (on a looping state, an exit time below 1 is met in
// every pass); all conditions must hold. `duration` is a cross-fade in seconds during which the
// transition runs under the name "A -> B".
struct TransitionDesc {
    std::string from;
    std::string to;
    std::optional<float> exitTime;
    float duration = 0;
    std::vector<ConditionDesc> conditions;
    bool canTransitionToSelf = false;  // for transitions from any state
};

inline constexpr std::string_view kAnyState = "Any State";

// The data of an animation state machine, as content carries it:
//   { "defaultState": "Idle",
//     "parameters": [ { "name": "isOpen", "type": "Bool", "default": false } ],
//     "states": [ { "name": "Idle" },
//                 { "name": "OnOpen", "clip": "Open", "length": 0.5, "speed": 1, "loop": false,
//                   "behaviours": [ "OpenBehaviour" ] } ],
//     "transitions": [ { "from": "OnOpen", "to": "Idle", "exitTime": 1, "duration": 0,
//                        "conditions": [ { "parameter": "isOpen", "mode": "If" } ] } ] }
// Types: Float, Int, Bool, Trigger. Modes: If, IfNot, Greater, Less, Equals, NotEqual. A missing
// default state is the first state.
class AnimatorController : public engine::Asset {
public:
    explicit AnimatorController(std::string name) : Asset(std::move(name)) {}

    // nullptr and an error text when the text is not such a machine.
    static std::shared_ptr<AnimatorController> Parse(std::string name, std::string_view text, std::string* error);
    // Checks names and references: an error text, or empty when the machine is whole.
    std::string Validate() const;

    std::string defaultState;
    std::vector<ParameterDesc> parameters;
    std::vector<StateDesc> states;
    std::vector<TransitionDesc> transitions;

    int StateIndex(std::string_view state) const;      // -1 when absent
    int ParameterIndex(std::string_view name) const;  // -1 when absent
};

// Parses a machine the game's code writes and adds it to the world's assets under its name. A
// machine that does not parse is logged with its name and added to nothing. Whether it was added.
bool AddMachineTo(engine::World& world, std::string name, std::string_view text);

}  // namespace quill::anim
