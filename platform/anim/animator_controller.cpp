#include "platform/anim/animator_controller.h"

#include <array>

#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace quill::anim {
namespace {

using nlohmann::json;

// Choice returns an index into these lists and Parse casts it to the enum, so their order must
// match ParameterType and ConditionMode: "Bool" stands at 2, as ParameterType::Bool does.
constexpr std::array<std::string_view, 4> kTypeNames = {"Float", "Int", "Bool", "Trigger"};
constexpr std::array<std::string_view, 6> kModeNames = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// Reads JSON members of the expected kinds; the first misfit is kept as the error.
class Reader {
public:
    std::string error;

    std::string Text(const json& object, const char* key, std::string fallback = {}) {
        const json* j = Member(object, key);
        if (j == nullptr) return fallback;
        if (j->is_string()) return j->get<std::string>();
        Fail(std::string("'") + key + "' must be a text");
        return fallback;
    }
    float Number(const json& object, const char* key, float fallback) {
        const json* j = Member(object, key);
        if (j == nullptr) return fallback;
        if (j->is_number()) return j->get<float>();
        // A bool parameter's default is written as true or false but stored as a float, so true
        // becomes 1 and false 0.
        if (j->is_boolean()) return j->get<bool>() ? 1.0f : 0.0f;
        Fail(std::string("'") + key + "' must be a number");
        return fallback;
    }
    bool Flag(const json& object, const char* key) {
        const json* j = Member(object, key);
        if (j == nullptr) return false;
        if (j->is_boolean()) return j->get<bool>();
        Fail(std::string("'") + key + "' must be true or false");
        return false;
    }
    const json& List(const json& object, const char* key) {
        // Static because the caller gets a reference and loops over it after this call has
        // returned.
        static const json empty = json::array();
        const json* j = Member(object, key);
        if (j == nullptr) return empty;
        if (j->is_array()) return *j;
        Fail(std::string("'") + key + "' must be a list");
        return empty;
    }
    template <size_t N>
    int Choice(const json& object, const char* key, const std::array<std::string_view, N>& names, int fallback) {
        const json* j = Member(object, key);
        if (j == nullptr) return fallback;
        for (size_t i = 0; i < N; ++i)
            if (j->is_string() && j->get<std::string>() == names[i]) return static_cast<int>(i);
        Fail(std::string("'") + key + "' has an unknown value " + j->dump());
        return fallback;
    }
    void Fail(std::string text) {
        if (error.empty()) error = std::move(text);
    }

private:
    // A null member counts as absent, and so does one asked of a value that is not an object,
    // which lets Parse go on over odd input. With "states": [5] the entry reads as a state with an
    // empty name, and Validate answers "state 0 has no name".
    static const json* Member(const json& object, const char* key) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(key);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }
};

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string name, std::string_view text,
                                                              std::string* error) {
    const auto parsed = data::ParseJson(text, data::JsonFractions::AsDouble);
    const json& root = *parsed;
    Reader read;
    if (!root.is_object()) read.Fail("not a JSON object" + (parsed ? "" : " (" + parsed.error() + ")"));
    auto controller = std::make_shared<AnimatorController>(std::move(name));
    for (const json& p : read.List(root, "parameters"))
        controller->parameters.push_back({read.Text(p, "name"),
                                          static_cast<ParameterType>(read.Choice(p, "type", kTypeNames, 2)),
                                          read.Number(p, "default", 0)});
    for (const json& s : read.List(root, "states")) {
        StateDesc state{read.Text(s, "name"), read.Text(s, "clip"), read.Number(s, "length", 1),
                        read.Number(s, "speed", 1), read.Flag(s, "loop"), {}};
        for (const json& b : read.List(s, "behaviours")) {
            if (b.is_string()) state.behaviours.push_back(b.get<std::string>());
            else read.Fail("a behaviour must be named by a text");
        }
        controller->states.push_back(std::move(state));
    }
    for (const json& t : read.List(root, "transitions")) {
        TransitionDesc transition{read.Text(t, "from", std::string(kAnyState)), read.Text(t, "to"), std::nullopt,
                                  read.Number(t, "duration", 0), {}, read.Flag(t, "canTransitionToSelf")};
        if (t.is_object() && t.contains("exitTime") && !t["exitTime"].is_null())
            transition.exitTime = read.Number(t, "exitTime", 1);
        for (const json& c : read.List(t, "conditions"))
            transition.conditions.push_back({read.Text(c, "parameter"),
                                             static_cast<ConditionMode>(read.Choice(c, "mode", kModeNames, 0)),
                                             read.Number(c, "threshold", 0)});
        controller->transitions.push_back(std::move(transition));
    }
    controller->defaultState = read.Text(root, "defaultState");
    if (controller->defaultState.empty() && !controller->states.empty())
        controller->defaultState = controller->states.front().name;
    if (read.error.empty()) read.error = controller->Validate();
    if (!read.error.empty()) {
        if (error != nullptr) *error = "Animator controller '" + controller->name() + "': " + read.error;
        return nullptr;
    }
    return controller;
}

std::string AnimatorController::Validate() const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name.empty()) return "state " + std::to_string(i) + " has no name";
        // StateIndex finds the first match, so a repeated name gives a lower index than its own:
        // in Idle, Open, Idle the last is at 2 but is found at 0.
        if (StateIndex(states[i].name) != static_cast<int>(i)) return "two states are named '" + states[i].name + "'";
        // Normalized time is a division by the length. Written as a negation, the test refuses NaN
        // as well as 0 and negative values.
        if (!(states[i].length > 0)) return "state '" + states[i].name + "' needs a length above 0";
    }
    if (!defaultState.empty() && StateIndex(defaultState) < 0) return "no default state '" + defaultState + "'";
    for (const TransitionDesc& t : transitions) {
        std::string label = "transition '" + t.from + " -> " + t.to + "'";
        // kAnyState is a source only and stands for no entry in `states`, so it is let through
        // here but not as a target.
        if (t.from != kAnyState && StateIndex(t.from) < 0) return label + " leaves an unknown state";
        if (StateIndex(t.to) < 0) return label + " leads to an unknown state";
        if (!t.exitTime && t.conditions.empty()) return label + " has neither an exit time nor a condition";
        for (const ConditionDesc& c : t.conditions)
            if (ParameterIndex(c.parameter) < 0) return label + " tests an unknown parameter '" + c.parameter + "'";
    }
    return {};
}

int AnimatorController::StateIndex(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AddMachineTo(engine::World& world, std::string name, std::string_view text) {
    std::string error;
    auto controller = AnimatorController::Parse(name, text, &error);
    if (controller == nullptr) {
        engine::Console::Error(name + ": " + error);
        return false;
    }
    world.assets().Add(std::move(controller));
    return true;
}

}  // namespace quill::anim
