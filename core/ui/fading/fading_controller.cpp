#include "core/ui/fading/fading_controller.h"

#include <string>

#include "platform/engine/console.h"

namespace Quillamor::Events::UIFading {
namespace {

// A plain fade-out must leave "FadeOut" (to "Dark") for its end to be reported, and a fade-in must
// leave "FadeIn" (to "Clear") for the image to be hidden.
constexpr std::string_view kMachine = R"({
  "defaultState": "Clear",
  "parameters": [ { "name": "isFadeOutNIn", "type": "Bool" }, { "name": "isReadyToFadeIn", "type": "Bool" } ],
  "states": [
    { "name": "Clear" },
    { "name": "FadeOut", "clip": "FadeOut", "length": 1, "behaviours": [ "FadeOutClip", "EventFadeOutBehaviour" ] },
    { "name": "Dark" },
    { "name": "FadeIn", "clip": "FadeIn", "length": 1, "behaviours": [ "FadeInClip", "EventFadeInBehaviour" ] }
  ],
  "transitions": [
    { "from": "FadeOut", "to": "FadeIn",
      "conditions": [ { "parameter": "isFadeOutNIn", "mode": "If" }, { "parameter": "isReadyToFadeIn", "mode": "If" } ] },
    { "from": "FadeOut", "to": "Dark", "exitTime": 1, "conditions": [ { "parameter": "isFadeOutNIn", "mode": "IfNot" } ] },
    { "from": "FadeIn", "to": "Clear", "exitTime": 1 }
  ]
})";

}  // namespace

std::shared_ptr<quill::anim::AnimatorController> FadingController() {
    std::string error;
    auto controller = quill::anim::AnimatorController::Parse("FadingController", kMachine, &error);
    if (!controller) quill::engine::Console::Error("FadingController: " + error);
    return controller;
}

}  // namespace Quillamor::Events::UIFading
