/*
 * Compares each easing curve with precomputed values at three inner points, requires exact results
 * at 0 and 1, and checks that names convert back to the same curve. The table drives one loop, so
 * a new curve needs a row rather than a new test.
 */
#include <gtest/gtest.h>

#include "platform/tween/ease.h"

using namespace quill::tween;

namespace {

struct EaseCase {
    Ease ease;
    float at25, at50, at75;  // closed-form values at a quarter, half and three quarters
};

const EaseCase kEases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.75f},
    {Ease::InSine, 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, 0.00390625f, 0.0625f, 0.31640625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f, 0.99609375f},
    {Ease::InOutQuart, 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, 0.0009765625f, 0.03125f, 0.2373047f},
    {Ease::OutQuint, 0.7626953f, 0.96875f, 0.9990234f},
    {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},  // 2^(10p - 10)
    {Ease::OutExpo, 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},  // 1 - sqrt(1 - p^2)
    {Ease::OutCirc, 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},  // overshoot 1.70158
    {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::InOutBack, -0.0996818f, 0.5f, 1.0996818f},
    {Ease::InElastic, -0.0055243f, -0.015625f, 0.0883883f},  // period a third
    {Ease::OutElastic, 0.9116117f, 1.015625f, 1.0055243f},
    {Ease::InOutElastic, 0.0119694f, 0.5f, 0.9880306f},
    {Ease::InBounce, 0.02734375f, 0.234375f, 0.52734375f},
    {Ease::OutBounce, 0.47265625f, 0.765625f, 0.97265625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f, 0.8828125f},
};

}  // namespace

TEST(Ease, EveryCurveMatchesItsClosedFormAndIsPinnedAtTheEnds) {
    // Ties the row count to the last enumerator named here. A curve added after InOutBounce would
    // escape this check unless the name is updated.
    ASSERT_EQ(std::size(kEases), static_cast<size_t>(Ease::InOutBounce) + 1);
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // Exact, not near: the InExpo formula alone would give 2^-10 at 0, so the ends have to be
        // pinned.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at25, 2e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at50, 2e-6);
        EXPECT_NEAR(Evaluate(c.ease, 0.75f), c.at75, 2e-6);
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f);
        EXPECT_EQ(ParseEase(EaseName(c.ease)), c.ease);
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Names are matched with case, and an unknown one gives no value.
    EXPECT_EQ(ParseEase("outquad"), std::nullopt);
}
