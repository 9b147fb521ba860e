#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/screenshot.h"

namespace quill::render {
namespace {

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// A 100 x 100 screen with one canvas.
struct MaskTest : UiTest {
    FontLibrary fonts;
    engine::GameObject* layer = nullptr;

    MaskTest() {
        ui::Input::Of(world).SetScreenSize({100, 100});
        layer = Layer("Layer");
    }

    engine::GameObject* Mask(engine::GameObject* parent, engine::Vec2 corner, engine::Vec2 size) {
        auto* box = Box("Mask", parent, corner, size);
        box->AddComponent<ui::RectMask2D>();
        return box;
    }
    engine::GameObject* Painted(engine::GameObject* parent, engine::Vec2 corner, engine::Vec2 size, uint32_t argb) {
        auto* box = Box("Painted", parent, corner, size);
        box->AddComponent<ui::Image>()->SetColor(UnpackArgb(argb));
        return box;
    }
    void Label(engine::GameObject* parent, engine::Vec2 corner, engine::Vec2 size) {
        auto* label = Box("Label", parent, corner, size)->AddComponent<ui::Text>();
        label->text = "WWWWWWWWWW";
        label->fontSize = 30;
        label->alignment = ui::TextAnchor::MiddleCenter;
    }
    Frame Draw() {
        world.Step(1.0f / 60);
        return RenderScreen(world, fonts);
    }
};

// Pixels in a screen box (half-open) that are not black.
int Lit(const Frame& frame, ui::Rect box) {
    int lit = 0;
    for (uint32_t y = 0; y < frame.height(); ++y)
        for (uint32_t x = 0; x < frame.width(); ++x) {
            bool inside = box.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            lit += inside && frame.PixelAt(x, y) != kBlack;
        }
    return lit;
}

struct MaskCase {
    std::string name;
    std::function<void(MaskTest&)> build;
    ui::Rect shown;  // where anything may draw
};
void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }

class MaskedDrawing : public MaskTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskedDrawing, DrawsOnlyInsideTheMasks) {
    GetParam().build(*this);
    Frame frame = Draw();
    const ui::Rect shown = GetParam().shown;
    int inside = Lit(frame, shown);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(Lit(frame, {{0, 0}, {100, 100}}), inside) << "drawn outside the masks";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedDrawing,
    ::testing::Values(
        MaskCase{"an image half outside",
                 [](MaskTest& t) { t.Painted(t.Mask(t.layer, {20, 20}, {40, 40}), {20, 10}, {60, 20}, kRed); },
                 {{20, 20}, {40, 40}}},
        MaskCase{"nested masks intersect",
                 [](MaskTest& t) { t.Painted(t.Mask(t.Mask(t.layer, {10, 10}, {50, 50}), {20, 20}, {50, 50}), {-30, -30}, {100, 100}, kRed); },
                 {{30, 30}, {30, 30}}},
        MaskCase{"a mask inside a mask that it reaches past",
                 [](MaskTest& t) { t.Painted(t.Mask(t.Mask(t.layer, {40, 0}, {20, 100}), {-40, 40}, {100, 20}), {-40, -40}, {100, 100}, kBlue); },
                 {{40, 40}, {20, 20}}},
        MaskCase{"a label wider than its mask",
                 [](MaskTest& t) { t.Label(t.Mask(t.layer, {30, 30}, {40, 40}), {-30, 0}, {100, 40}); },
                 {{30, 30}, {40, 40}}},
        MaskCase{"a turned image",
                 [](MaskTest& t) {
                     auto* square = t.Painted(t.Mask(t.layer, {30, 30}, {40, 40}), {20, 20}, {60, 60}, kRed);
                     square->GetComponent<ui::RectTransform>()->pivot = {0.5f, 0.5f};
                     square->transform().localEulerAngles.z = 45;
                 },
                 {{30, 30}, {40, 40}}},
        MaskCase{"an image under a turned parent",
                 [](MaskTest& t) {
                     auto* turned = t.Box("Turned", t.Mask(t.layer, {30, 30}, {40, 40}), {0, 0}, {40, 40});
                     turned->transform().localEulerAngles.z = 30;
                     t.Painted(turned, {-20, -20}, {80, 80}, kBlue);
                 },
                 {{30, 30}, {40, 40}}},
        MaskCase{"the mask draws its own image whole",
                 [](MaskTest& t) {
                     auto* mask = t.Mask(t.layer, {30, 30}, {40, 40});
                     mask->AddComponent<ui::Image>()->SetColor(UnpackArgb(kBlue));
                     t.Painted(mask, {30, 30}, {60, 60}, kRed);
                 },
                 {{30, 30}, {40, 40}}},
        MaskCase{"masks that do not meet show nothing below the inner one, the outer's own image",
                 [](MaskTest& t) {
                     auto* outer = t.Mask(t.layer, {0, 0}, {20, 20});
                     t.Painted(outer, {0, 0}, {20, 20}, kBlue);
                     t.Painted(t.Mask(outer, {50, 50}, {20, 20}), {0, 0}, {20, 20}, kRed);
                 },
                 {{0, 0}, {20, 20}}}),
    CaseName<::testing::TestParamInfo<MaskCase>>);

// The pixels of one tree of images, labels and turned images: drawn with no mask, under a disabled
// mask and under a mask the size of the screen, byte for byte the same.
TEST_F(MaskTest, AMaskThatCutsNothingDrawsTheSameBytes) {
    auto build = [this](engine::GameObject* parent) {
        Painted(parent, {-10, 10}, {50, 30}, kRed);
        auto* turned = Painted(parent, {40, 40}, {40, 20}, 0x8000FF00);
        turned->transform().localEulerAngles.z = 33;
        Label(parent, {0, 60}, {100, 40});
    };
    build(layer);
    Frame unmasked = Draw();
    layer->SetActive(false);
    auto* off = Box("Off", Layer("Off"), {0, 0}, {100, 100});
    off->AddComponent<ui::RectMask2D>()->SetEnabled(false);
    build(off);
    Frame underDisabled = Draw();
    off->parent()->SetActive(false);
    build(Mask(Layer("Whole"), {0, 0}, {100, 100}));
    Frame underWhole = Draw();
    EXPECT_GT(Lit(unmasked, {{0, 0}, {100, 100}}), 0);
    EXPECT_TRUE(unmasked.argb() == underDisabled.argb());
    EXPECT_TRUE(unmasked.argb() == underWhole.argb());
}

}  // namespace
}  // namespace quill::render
