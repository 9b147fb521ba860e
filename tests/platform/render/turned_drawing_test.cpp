#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/font_library.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/screenshot.h"

namespace quill::render {
namespace {

using quill::test::Hex;
using quill::test::Near;

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// A 100 x 100 screen with one canvas.
struct TurnedTest : UiTest {
    FontLibrary fonts;
    engine::GameObject* layer = nullptr;

    TurnedTest() {
        ui::Input::Of(world).SetScreenSize({100, 100});
        layer = Layer("Layer");
    }

    engine::GameObject* Painted(engine::GameObject* parent, engine::Vec2 corner, engine::Vec2 size, uint32_t argb) {
        auto* box = Box("Painted", parent, corner, size);
        box->AddComponent<ui::Image>()->SetColor(UnpackArgb(argb));
        return box;
    }
    // A box whose pivot is its centre, at `centre` in its parent.
    engine::GameObject* Centred(engine::GameObject* parent, engine::Vec2 centre, engine::Vec2 size) {
        auto* box = Box("Centred", parent, centre, size);
        box->GetComponent<ui::RectTransform>()->pivot = {0.5f, 0.5f};
        return box;
    }
    static void Turn(engine::GameObject* object, float degrees) { object->transform().localEulerAngles.z = degrees; }

    Frame Draw() {
        world.Step(1.0f / 60);
        return RenderScreen(world, fonts);
    }
};

struct Spot {
    uint32_t x, y, argb;
};

struct TurnCase {
    std::string name;
    std::function<void(TurnedTest&)> build;
    std::vector<Spot> spots;
};

class TurnedImages : public TurnedTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnedImages, LandWhereTheirTurnsPutThem) {
    GetParam().build(*this);
    Frame frame = Draw();
    for (const Spot& s : GetParam().spots)
        EXPECT_TRUE(Near(frame.PixelAt(s.x, s.y), s.argb, 2)) << "at (" << s.x << ", " << s.y << "): " << Hex(frame.PixelAt(s.x, s.y));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedImages,
    ::testing::Values(
        TurnCase{"upright",
                 [](TurnedTest& t) { t.Painted(t.layer, {20, 40}, {40, 20}, kRed); },
                 {{21, 41, kRed}, {59, 59, kRed}, {60, 50, kBlack}, {30, 60, kBlack}}},
        // Counter-clockwise, about its own pivot: a 40 x 20 box at (20, 40) stands up to its left.
        TurnCase{"a quarter turn about the corner pivot",
                 [](TurnedTest& t) { TurnedTest::Turn(t.Painted(t.layer, {20, 40}, {40, 20}, kRed), 90); },
                 {{0, 40, kRed}, {19, 79, kRed}, {25, 45, kBlack}, {10, 39, kBlack}, {20, 60, kBlack}, {10, 80, kBlack}}},
        // A 40 x 40 square about its centre (50, 50) becomes a diamond reaching 28.3 pixels out.
        TurnCase{"an eighth turn about the centre",
                 [](TurnedTest& t) {
                     auto* square = t.Centred(t.layer, {50, 50}, {40, 40});
                     square->AddComponent<ui::Image>()->SetColor(UnpackArgb(kRed));
                     TurnedTest::Turn(square, 45);
                 },
                 {{50, 50, kRed}, {50, 75, kRed}, {25, 50, kRed}, {75, 50, kRed}, {50, 25, kRed},
                  {32, 32, kBlack}, {67, 67, kBlack}, {32, 67, kBlack}, {67, 32, kBlack}, {50, 80, kBlack}}},
        // The child sits right of its parent's centre and turns with it about the parent's pivot:
        // up above the centre, not about its own corner (which would leave it at 45..55, 45..55).
        TurnCase{"a child turns about its parent's pivot",
                 [](TurnedTest& t) {
                     auto* parent = t.Centred(t.layer, {50, 50}, {20, 20});
                     t.Painted(parent, {15, 5}, {10, 10}, kRed);
                     TurnedTest::Turn(parent, 90);
                 },
                 {{46, 56, kRed}, {54, 64, kRed}, {50, 50, kBlack}, {60, 50, kBlack}, {50, 66, kBlack}}},
        // Turns add down the tree: a parent's quarter turn and its child's quarter turn back leave
        // the child upright, moved about the parent's pivot.
        TurnCase{"turns compose down the tree",
                 [](TurnedTest& t) {
                     auto* parent = t.Centred(t.layer, {50, 50}, {20, 20});
                     auto* child = t.Painted(parent, {20, 0}, {20, 10}, kRed);
                     TurnedTest::Turn(parent, 90);
                     TurnedTest::Turn(child, -90);
                 },
                 // The child's corner (60, 40) goes to (60, 60), the child stands there upright.
                 {{61, 61, kRed}, {79, 69, kRed}, {61, 71, kBlack}, {59, 65, kBlack}, {70, 45, kBlack}}},
        TurnCase{"a half-transparent image blends over what is below",
                 [](TurnedTest& t) {
                     t.Painted(t.layer, {0, 0}, {100, 100}, kBlue);
                     TurnedTest::Turn(t.Painted(t.layer, {20, 40}, {40, 20}, 0x80FF0000), 90);
                 },
                 {{10, 60, 0xFF80007F}, {30, 50, kBlue}, {10, 90, kBlue}}},
        TurnCase{"an angle that is no number draws upright",
                 [](TurnedTest& t) { TurnedTest::Turn(t.Painted(t.layer, {20, 40}, {40, 20}, kRed), std::nanf("")); },
                 {{21, 41, kRed}, {59, 59, kRed}, {60, 50, kBlack}, {10, 60, kBlack}}},
        // Only the part that can land on the screen is drawn apart, however large the rect.
        TurnCase{"a turned rect far larger than the screen covers it",
                 [](TurnedTest& t) { TurnedTest::Turn(t.Painted(t.layer, {-1e6f, -1e6f}, {2e6f, 2e6f}, kRed), 30); },
                 {{0, 0, kRed}, {99, 99, kRed}, {50, 50, kRed}}}),
    CaseName<::testing::TestParamInfo<TurnCase>>);

// Quarter turns move whole pixels: the turned box covers exactly the pixels of its turned rect.
TEST_F(TurnedTest, AQuarterTurnMovesEveryPixelExactly) {
    Turn(Painted(layer, {20, 40}, {40, 20}, kRed), 90);
    Frame frame = Draw();
    for (uint32_t y = 0; y < 100; ++y)
        for (uint32_t x = 0; x < 100; ++x) {
            bool inside = x < 20 && y >= 40 && y < 80;
            ASSERT_EQ(frame.PixelAt(x, y), inside ? kRed : kBlack) << "(" << x << ", " << y << ")";
        }
}

// A wide label turned a quarter stands upright: its glyphs leave the band it was written in.
TEST_F(TurnedTest, ATurnedLabelTurnsItsText) {
    auto* box = Centred(layer, {50, 50}, {90, 24});
    auto* label = box->AddComponent<ui::Text>();
    label->text = "WWWWW";
    label->fontSize = 20;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->SetColor(UnpackArgb(kWhite));
    auto lit = [](const Frame& frame, bool inBand) {
        int count = 0;
        for (uint32_t y = 0; y < 100; ++y)
            for (uint32_t x = 0; x < 100; ++x) {
                bool band = y >= 38 && y < 62;
                count += band == inBand && frame.PixelAt(x, y) != kBlack;
            }
        return count;
    };
    Frame upright = Draw();
    Turn(box, 90);
    Frame turned = Draw();
    quill::test::SaveScreenshot(turned, "renderer_turned_label");
    EXPECT_GT(lit(upright, true), 100);
    EXPECT_EQ(lit(upright, false), 0) << "upright, the text keeps to its band";
    EXPECT_GT(lit(turned, false), 100) << "turned, it runs up and down the screen";
    int outside = 0;
    for (uint32_t y = 0; y < 100; ++y)
        for (uint32_t x = 0; x < 100; ++x) outside += (x < 38 || x >= 62) && turned.PixelAt(x, y) != kBlack;
    EXPECT_EQ(outside, 0) << "turned, it keeps to the band turned with it";
}

// A whole turn goes through the turned drawing and comes out as the upright drawing, byte for
// byte: sprites, fills, transparency and groups alike.
TEST_F(TurnedTest, AWholeTurnDrawsTheSamePixelsAsNone) {
    auto* group = Box("Group", layer, {0, 0}, {100, 100});
    Painted(group, {5, 5}, {60, 30}, kBlue);
    Painted(group, {10, 10}, {50, 50}, 0x80FF0000);
    auto* fill = Painted(group, {40, 40}, {50, 50}, 0xC0FFFFFF)->GetComponent<ui::Image>();
    fill->type = ui::ImageType::Filled;
    fill->SetFillAmount(0.3f);
    auto* child = Painted(group, {70, 10}, {20, 20}, kRed);
    Frame none = Draw();
    Turn(group, 360);
    Turn(child, -720);
    Frame whole = Draw();
    EXPECT_EQ(none.argb(), whole.argb());
}

}  // namespace
}  // namespace quill::render
