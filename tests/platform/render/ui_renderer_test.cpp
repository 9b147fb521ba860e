#include <gtest/gtest.h>

#include <memory>

#include "platform/render/font_library.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/line_renderer.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/screenshot.h"

namespace quill::render {
namespace {

using quill::test::Hex;
using quill::test::Near;

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                   kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00, kMagenta = 0xFFFF00FF;

// Every drawable on a 1000 x 500 screen, in known places.
struct RendererTest : UiTest {
    FontLibrary fonts;
    engine::GameObject* back = Layer("Back");

    ui::Image* Painted(const std::string& name, engine::GameObject* parent, engine::Vec2 corner, engine::Vec2 size, uint32_t argb) {
        auto* image = Box(name, parent, corner, size)->AddComponent<ui::Image>();
        image->SetColor(UnpackArgb(argb));
        return image;
    }

    ui::Text* Label(const std::string& name, engine::Vec2 corner, engine::Vec2 size, const std::string& text, int32_t fontSize) {
        auto* label = Box(name, back, corner, size)->AddComponent<ui::Text>();
        label->text = text;
        label->fontSize = fontSize;
        label->alignment = ui::TextAnchor::MiddleCenter;
        return label;
    }

    std::shared_ptr<ui::Sprite> Checker() {
        // Rows top first: blue, white over green, black.
        auto texture = std::make_shared<ui::Texture>("checker", 2, 2, std::vector<uint32_t>{kBlue, kWhite, kGreen, kBlack});
        return std::make_shared<ui::Sprite>("checker", texture);
    }

    Frame Draw() {
        world.Step(1.0f / 60);
        return RenderScreen(world, fonts);
    }

    // Pixels in the screen rect that are not black.
    static int Lit(const Frame& frame, int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) lit += frame.PixelAt(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) != kBlack;
        return lit;
    }

    void BuildEverything() {
        Painted("Red", back, {0, 0}, {200, 100}, kRed);
        Painted("Checker", back, {300, 0}, {100, 100}, kWhite)->sprite = Checker();
        auto* half = Painted("HalfFill", back, {500, 0}, {100, 100}, kYellow);
        half->type = ui::ImageType::Filled;
        half->fillMethod = ui::FillMethod::Horizontal;
        half->SetFillAmount(0.5f);
        auto* radial = Painted("Radial", back, {700, 0}, {100, 100}, kYellow);
        radial->type = ui::ImageType::Filled;
        radial->SetFillAmount(0.25f);
        auto* faded = Box("Faded", back, {0, 200}, {100, 100});
        faded->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
        Painted("Inside", faded, {0, 0}, {100, 100}, kWhite);
        Label("Title", {200, 200}, {300, 60}, "HELLO", 40)->SetColor(UnpackArgb(kWhite));
        Label("Rich", {550, 200}, {400, 60}, "<color=#00FF00>GO GO</color>", 40);
        auto* outlined = Label("Outlined", {0, 320}, {300, 60}, "WIN", 40);
        outlined->SetColor(UnpackArgb(kWhite));
        outlined->outline.enabled = true;
        outlined->outline.color = UnpackArgb(kRed);
        outlined->outline.distance = {3, -3};
        Painted("Cover", Layer("Top", 5), {150, 0}, {100, 50}, kBlue);
        auto* eye = world.CreateObject("Camera");
        eye->SetPosition({0, 0, -10});
        eye->AddComponent<ui::Camera>()->orthographicSize = 5;  // 50 pixels a unit on a 500 high screen
        auto* line = world.CreateObject("PayLine")->AddComponent<ui::LineRenderer>();
        line->positions = {{-8, 3, 0}, {-2, 3, 0}};
        line->startWidth = line->endWidth = 0.2f;
        line->startColor = line->endColor = UnpackArgb(kMagenta);
    }
};

TEST_F(RendererTest, EveryDrawableLandsWhereTheTreePutsIt) {
    BuildEverything();
    Frame frame = Draw();
    quill::test::SaveScreenshot(frame, "renderer_every_drawable");
    struct Spot {
        const char* what;
        uint32_t x, y, argb;
    };
    const Spot spots[] = {
        {"a plain image is its colour", 50, 50, kRed},
        {"a later canvas draws over", 175, 25, kBlue},
        {"the sprite's top-left texel", 325, 75, kBlue},
        {"the sprite's top-right texel", 375, 75, kWhite},
        {"the sprite's bottom-left texel", 325, 25, kGreen},
        {"the sprite's bottom-right texel", 375, 25, kBlack},
        {"the filled half", 525, 50, kYellow},
        {"past the fill", 575, 50, kBlack},
        {"the radial quarter from the bottom, clockwise", 720, 20, kYellow},
        {"past the radial quarter", 780, 80, kBlack},
        {"a group at half alpha", 50, 250, 0xFF808080},
        {"a pay line through the camera", 250, 400, kMagenta},
        {"empty screen", 900, 450, kBlack},
    };
    for (const Spot& s : spots) EXPECT_TRUE(Near(frame.PixelAt(s.x, s.y), s.argb, 2)) << s.what << ": " << Hex(frame.PixelAt(s.x, s.y));
}

TEST_F(RendererTest, LabelsDrawInTheirColourInsideTheirRect) {
    BuildEverything();
    Frame frame = Draw();
    int white = 0, green = 0, red = 0;
    for (uint32_t y = 200; y < 260; ++y)
        for (uint32_t x = 200; x < 950; ++x) {
            white += x < 500 && Near(frame.PixelAt(x, y), kWhite, 10);
            green += x >= 550 && Near(frame.PixelAt(x, y), kGreen, 10);
        }
    for (uint32_t y = 320; y < 380; ++y)
        for (uint32_t x = 0; x < 300; ++x) red += Near(frame.PixelAt(x, y), kRed, 10);
    EXPECT_GT(white, 200) << "the plain label";
    EXPECT_GT(green, 200) << "the colour tag";
    EXPECT_GT(red, 100) << "the outline";
    EXPECT_EQ(Lit(frame, 200, 260, 500, 300) + Lit(frame, 500, 200, 550, 260), 0) << "the centred label keeps to its rect";
}

TEST_F(RendererTest, ALabelAskingForTheBestFitShrinksIntoItsRect) {
    auto* label = Label("Long", {100, 300}, {200, 40}, "A label far too long for its box", 40);
    label->SetColor(UnpackArgb(kWhite));
    int overflow = Lit(Draw(), 100, 0, 300, 300);
    label->bestFit = true;
    Frame fitted = Draw();
    quill::test::SaveScreenshot(fitted, "renderer_best_fit");
    EXPECT_GT(overflow, 0) << "at its own size it runs past its rect";
    EXPECT_EQ(Lit(fitted, 100, 0, 300, 300), 0);
    EXPECT_GT(Lit(fitted, 100, 300, 300, 340), 50);
}

TEST_F(RendererTest, AFrameDrawnTwiceIsTheSamePicture) {
    BuildEverything();
    Frame first = Draw();
    Frame second = RenderScreen(world, fonts);
    EXPECT_EQ(first.argb(), second.argb());
}

TEST_F(RendererTest, WhatIsHiddenDrawsNothing) {
    auto* gone = Painted("Gone", back, {0, 0}, {100, 100}, kRed);
    auto* hiddenGroup = Box("HiddenGroup", back, {200, 0}, {100, 100});
    hiddenGroup->AddComponent<ui::CanvasGroup>()->SetAlpha(0);
    Painted("UnderHidden", hiddenGroup, {0, 0}, {100, 100}, kRed);
    Painted("Inactive", back, {400, 0}, {100, 100}, kRed)->gameObject()->SetActive(false);
    gone->SetEnabled(false);
    EXPECT_EQ(Lit(Draw(), 0, 0, 1000, 500), 0);
}

// Without a camera the world's origin is the screen's centre, one unit a pixel.
TEST_F(RendererTest, AnImageOnNoCanvasDrawsAroundItsWorldPosition) {
    auto* holder = world.CreateObject("Reel");
    holder->SetPosition({100, 50, 0});
    auto* cell = world.CreateObject("Cell", holder);
    auto* rect = cell->AddComponent<ui::RectTransform>();
    rect->sizeDelta = {40, 20};
    cell->AddComponent<ui::Image>()->SetColor(UnpackArgb(kGreen));
    Painted("OnTop", back, {590, 300}, {100, 100}, kBlue);
    world.Step(1.0f / 60);
    cell->SetPosition({100, 50, 0});  // where the reel puts its cell
    Frame frame = RenderScreen(world, fonts);
    EXPECT_TRUE(Near(frame.PixelAt(585, 295), kGreen)) << Hex(frame.PixelAt(585, 295));
    EXPECT_TRUE(Near(frame.PixelAt(595, 305), kBlue)) << "canvases draw over it";
    EXPECT_TRUE(Near(frame.PixelAt(575, 300), kBlack)) << "its rect's size around it";
}

TEST(FontLibraryTest, AMissingFontLeavesLabelsBlankWithALine) {
    FontLibrary fonts({.regular = "/nonexistent/font.ttf", .bold = "/nonexistent/bold.ttf"});
    EXPECT_FALSE(fonts.usable());
    EXPECT_EQ(fonts.Width("text", {}), 0);
    EXPECT_EQ(fonts.Draw("text", {}).width, 0);
}

}  // namespace
}  // namespace quill::render
