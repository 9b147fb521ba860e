#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"

namespace quill::anim {

// A named method called on the clip player's object when the clip's time passes `time`.
struct ClipEvent {
    float time = 0;
    std::string function;
};

enum class WrapMode { Once, Loop };

// A clip for the clip player: length, wrap mode and events. In data:
//   { "length": 0.5, "wrapMode": "Once", "events": [ { "time": 0.5, "function": "OnEntered" } ] }
class AnimationClip : public engine::Asset {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once, std::vector<ClipEvent> events = {})
        : Asset(std::move(name)), length(length > 0 ? length : 0), wrapMode(wrapMode), events(std::move(events)) {}

    // nullptr and an error text when the text is not such a clip.
    static std::shared_ptr<AnimationClip> Parse(std::string name, std::string_view text, std::string* error);

    float length;
    WrapMode wrapMode;
    std::vector<ClipEvent> events;
};

}  // namespace quill::anim
