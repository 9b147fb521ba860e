#pragma once

#include <optional>
#include <string_view>

namespace quill::tween {

// The standard easing curves: In accelerates from the start, Out decelerates into the end, InOut
// does both. Back overshoots, Elastic springs and Bounce rebounds past the ends on the way.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The ease of every tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased share of the way at `progress` in [0, 1]; exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float progress);

// Names as written in data ("OutQuad"); nullopt for a name that is not an ease.
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace quill::tween
