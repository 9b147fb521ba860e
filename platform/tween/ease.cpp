/*
 * Turns linear progress into eased progress and maps eases to and from their names. Evaluate pins
 * both ends and sends the rest to Curve, which picks a formula; the power, bounce and elastic
 * families have helpers of their own. The name table is indexed by the enum's value, so ParseEase
 * and EaseName depend on the two having the same order.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quill::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float Power(float p, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= p;
    return r;
}
float InPower(float p, int n) { return Power(p, n); }
// InPower turned around both axes: for n = 2, p = 0.5 gives 1 - 0.25 = 0.75.
float OutPower(float p, int n) { return 1 - Power(1 - p, n); }
// Each half covers half the way, and they meet at 0.5. For n = 2, p = 0.25 gives 2 * 0.0625 =
// 0.125 and p = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float p, int n) {
    return p < 0.5f ? Power(2, n - 1) * Power(p, n) : 1 - Power(-2 * p + 2, n) / 2;
}

float OutBounce(float p) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (p < 1 / d) return n * p * p;
    if (p < 2 / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

// A sine wave with a period of 0.3 in p, growing as the power of two rises. At p = 1 the sine is
// -1, so the result is 1; at p = 0 it is about -0.0005 instead of 0.
float InElastic(float p) {
    return -std::exp2(10 * p - 10) * std::sin((10 * p - 10.75f) * (2 * kPi / 3));
}
float OutElastic(float p) {
    return std::exp2(-10 * p) * std::sin((10 * p - 0.75f) * (2 * kPi / 3)) + 1;
}
// At p = 0.5 the wave is -1 and both powers are 1, so both halves give 0.5 and join without a
// jump.
float InOutElastic(float p) {
    float wave = std::sin((20 * p - 11.125f) * (2 * kPi / 4.5f));
    return p < 0.5f ? -(std::exp2(20 * p - 10) * wave) / 2 : std::exp2(-20 * p + 10) * wave / 2 + 1;
}

// Expects p strictly between 0 and 1, as Evaluate ensures for ordinary numbers; beyond 1 the
// circular forms would take the root of a negative number.
float Curve(Ease ease, float p) {
    switch (ease) {
        case Ease::Linear: return p;
        case Ease::InSine: return 1 - std::cos(p * kPi / 2);
        case Ease::OutSine: return std::sin(p * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * p) - 1) / 2;
        case Ease::InQuad: return InPower(p, 2);
        case Ease::OutQuad: return OutPower(p, 2);
        case Ease::InOutQuad: return InOutPower(p, 2);
        case Ease::InCubic: return InPower(p, 3);
        case Ease::OutCubic: return OutPower(p, 3);
        case Ease::InOutCubic: return InOutPower(p, 3);
        case Ease::InQuart: return InPower(p, 4);
        case Ease::OutQuart: return OutPower(p, 4);
        case Ease::InOutQuart: return InOutPower(p, 4);
        case Ease::InQuint: return InPower(p, 5);
        case Ease::OutQuint: return OutPower(p, 5);
        case Ease::InOutQuint: return InOutPower(p, 5);
        // Gives 1/1024 at p = 0, one of the misses that Evaluate's pinning hides.
        case Ease::InExpo: return std::exp2(10 * p - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * p);
        case Ease::InOutExpo: return p < 0.5f ? std::exp2(20 * p - 10) / 2 : (2 - std::exp2(-20 * p + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - p * p);
        case Ease::OutCirc: return std::sqrt(1 - (p - 1) * (p - 1));
        case Ease::InOutCirc:
            return p < 0.5f ? (1 - std::sqrt(1 - 4 * p * p)) / 2 : (std::sqrt(1 - Power(-2 * p + 2, 2)) + 1) / 2;
        // Dips below 0 before rising: at p = 0.5 it gives about 0.338 - 0.425 = -0.088.
        case Ease::InBack: return (kBackOvershoot + 1) * p * p * p - kBackOvershoot * p * p;
        case Ease::OutBack: return 1 + (kBackOvershoot + 1) * Power(p - 1, 3) + kBackOvershoot * Power(p - 1, 2);
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            return p < 0.5f ? (Power(2 * p, 2) * ((c + 1) * 2 * p - c)) / 2
                            : (Power(2 * p - 2, 2) * ((c + 1) * (p * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic: return InElastic(p);
        case Ease::OutElastic: return OutElastic(p);
        case Ease::InOutElastic: return InOutElastic(p);
        // The In form is the Out form turned around both axes, and InOutBounce squeezes one of
        // each into half the range.
        case Ease::InBounce: return 1 - OutBounce(1 - p);
        case Ease::OutBounce: return OutBounce(p);
        case Ease::InOutBounce: return p < 0.5f ? (1 - OutBounce(1 - 2 * p)) / 2 : (1 + OutBounce(2 * p - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return p;
}

// Must list the names in the enum's order, since a position here is cast straight to an Ease.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// Ties the table's length to the last enum value; it does not check the order.
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float progress) {
    // The ends are pinned so that a finished tween lands on its end value, whatever the curve's
    // rounding (the exponential and elastic forms miss 0 and 1 by a hair).
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    return Curve(ease, progress);
}

// The match is exact, including case: "outquad" gives nullopt.
std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    auto index = static_cast<size_t>(ease);
    // A value outside the enum gets the name of the curve it would follow.
    return index < kNames.size() ? kNames[index] : "Linear";
}

}  // namespace quill::tween
