#pragma once

#include <memory>
#include <string_view>

#include "platform/anim/animator_controller.h"

namespace Quillamor::Events::UIFading {

inline constexpr std::string_view kFadeInState = "FadeIn";
inline constexpr std::string_view kFadeOutState = "FadeOut";
inline constexpr std::string_view kIsFadeOutNIn = "isFadeOutNIn";
inline constexpr std::string_view kIsReadyToFadeIn = "isReadyToFadeIn";

// The fade's state machine: "FadeOut" darkens the image over its one-second clip, then either
// holds dark or, for a fade-out-and-in once "isReadyToFadeIn" is set, goes on to "FadeIn", which
// clears the image over its clip and then rests. The behaviours of the two states report the ends.
std::shared_ptr<quill::anim::AnimatorController> FadingController();

}  // namespace Quillamor::Events::UIFading
