#include "platform/anim/animation_clip.h"

#include "platform/data/json.h"

namespace quill::anim {

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string name, std::string_view text, std::string* error) {
    using nlohmann::json;
    const auto parsed = data::ParseJson(text, data::JsonFractions::AsDouble);
    const json& root = *parsed;
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationClip> {
        if (error != nullptr) *error = "Animation clip '" + name + "': " + why;
        return nullptr;
    };
    if (!root.is_object()) return fail("not a JSON object" + (parsed ? "" : " (" + parsed.error() + ")"));
    const json length = root.value("length", json());
    if (!length.is_number() || !(length.get<float>() > 0)) return fail("'length' must be a number above 0");
    const json wrap = root.value("wrapMode", json("Once"));
    if (wrap != "Once" && wrap != "Loop") return fail("'wrapMode' must be \"Once\" or \"Loop\"");
    std::vector<ClipEvent> events;
    const json list = root.value("events", json::array());
    if (!list.is_array()) return fail("'events' must be a list");
    for (const json& e : list) {
        if (!e.is_object() || !e.value("time", json()).is_number() || !e.value("function", json()).is_string())
            return fail("an event needs a 'time' number and a 'function' text");
        events.push_back({e["time"].get<float>(), e["function"].get<std::string>()});
    }
    return std::make_shared<AnimationClip>(std::move(name), length.get<float>(),
                                           wrap == "Loop" ? WrapMode::Loop : WrapMode::Once, std::move(events));
}

}  // namespace quill::anim
