#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/tap.h"
#include "tests/platform/ui/ui_fixture.h"

namespace quill::ui {
namespace {

struct TapCase {
    std::string name;
    bool maskOn;
    Vec2 at;
    std::string clicks;
};
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

// On a layer: Below, a button over the whole lower-left of the screen; over it a mask at
// (100, 100) of 200 x 100 holding Masked at screen (200, 50) of 150 x 100, half outside it; inside
// that mask a second one at screen (250, 0) of 300 x 300 holding Nested at screen (200, 140) of
// 100 x 10, whose right part only both masks share.
struct MaskedTaps : UiTest, ::testing::WithParamInterface<TapCase> {
    MaskedTaps() {
        auto* layer = Layer("Layer");
        ButtonBox("Below", layer, {0, 0}, {400, 400});
        auto* mask = Box("Mask", layer, {100, 100}, {200, 100});
        mask->AddComponent<RectMask2D>()->SetEnabled(GetParam().maskOn);
        ButtonBox("Masked", mask, {100, -50}, {150, 100});
        auto* inner = Box("Inner", mask, {150, -100}, {300, 300});
        inner->AddComponent<RectMask2D>()->SetEnabled(GetParam().maskOn);
        ButtonBox("Nested", inner, {-50, 140}, {100, 10});
    }
};

TEST_P(MaskedTaps, ReachOnlyWhatTheMasksShow) {
    TapAt(world, GetParam().at);
    EXPECT_EQ(clicks, GetParam().clicks);
}

const std::vector<TapCase> kTapCases = {
    {"inside the mask on the masked button", true, {220, 120}, "Masked;"},
    {"right of the mask on the masked button", true, {320, 120}, "Below;"},
    {"under the mask on the masked button", true, {220, 70}, "Below;"},
    {"on the mask's edge", true, {300, 120}, "Masked;"},
    {"the nested button where both masks show it", true, {270, 145}, "Nested;"},
    {"the nested button inside the outer mask only", true, {220, 145}, "Masked;"},
    {"a disabled mask cuts nothing", false, {320, 120}, "Masked;"},
    {"under a disabled mask", false, {220, 70}, "Masked;"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MaskedTaps, ::testing::ValuesIn(kTapCases), CaseName<::testing::TestParamInfo<TapCase>>);

TEST(ClipRect, NarrowsToTheSharedPartAndHoldsNothingWhenMasksDoNotMeet) {
    ClipRect clip = ClipRect{}.Within({{0, 0}, {100, 100}}).Within({{50, 80}, {100, 100}});
    EXPECT_EQ(clip.rect, (Rect{{50, 80}, {50, 20}}));
    EXPECT_TRUE(clip.Holds({60, 90}));
    EXPECT_FALSE(clip.Holds({40, 90}));
    ClipRect apart = clip.Within({{200, 200}, {10, 10}});
    EXPECT_FALSE(apart.Holds({200, 200}));
    EXPECT_FALSE(apart.Holds({100, 100}));
    EXPECT_TRUE(ClipRect{}.Holds({-1e6f, 1e6f}));
}

}  // namespace
}  // namespace quill::ui
