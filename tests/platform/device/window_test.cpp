#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/device/game_window.h"
#include "platform/device/play_in_window.h"
#include "platform/render/ui_renderer.h"
#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_click.h"

namespace quill::device {
namespace {

using quill::test::Hex;
using quill::test::Near;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

// One virtual display for the whole binary.
test::VirtualDisplay& Display() {
    static auto* display = [] {
        auto* d = new test::VirtualDisplay();
        if (!d->Start()) ADD_FAILURE() << "no virtual display: " << d->Error();
        return d;
    }();
    return *display;
}

// A 400 x 300 screen: a red panel on the left, a blue "Play" button on the right.
struct WindowTest : UiTest {
    render::FontLibrary fonts;
    ui::Button* play = nullptr;
    std::unique_ptr<GameWindow> window;

    void SetUp() override { ASSERT_FALSE(Display().name().empty()); }

    void Build() {
        ui::Input::Of(world).SetScreenSize({400, 300});
        auto* layer = Layer("Lobby");
        Box("Panel", layer, {0, 0}, {200, 300})->AddComponent<ui::Image>()->SetColor(render::UnpackArgb(kRed));
        play = ButtonBox("Play", layer, {250, 100}, {100, 50});
        play->gameObject()->GetComponent<ui::Image>()->SetColor(render::UnpackArgb(kBlue));
    }

    void Open(float scale) {
        std::string error;
        window = GameWindow::Open({.width = 400, .height = 300, .scale = scale}, error);
        ASSERT_NE(window, nullptr) << error;
    }

    render::Frame Show() {
        world.Step(1.0f / 60);
        render::Frame frame = render::RenderScreen(world, fonts);
        window->Present(frame);
        return frame;
    }
};

TEST_F(WindowTest, TheWindowShowsTheRenderedFramePixelForPixel) {
    Build();
    Open(1);
    render::Frame frame = Show();
    render::Frame shown = window->Capture();
    quill::test::SaveScreenshot(shown, "window_scale_1");
    ASSERT_EQ(shown.width(), 400u);
    ASSERT_EQ(shown.height(), 300u);
    EXPECT_TRUE(Near(shown.PixelAt(100, 150), kRed)) << Hex(shown.PixelAt(100, 150));
    EXPECT_TRUE(Near(shown.PixelAt(300, 125), kBlue)) << Hex(shown.PixelAt(300, 125));
    EXPECT_TRUE(Near(shown.PixelAt(300, 250), kBlack)) << Hex(shown.PixelAt(300, 250));
    EXPECT_EQ(shown.argb(), frame.argb());
}

TEST_F(WindowTest, AScaledWindowShowsTheWholeScreenSmaller) {
    Build();
    Open(0.5f);
    Show();
    render::Frame shown = window->Capture();
    ASSERT_EQ(shown.width(), 200u);
    ASSERT_EQ(shown.height(), 150u);
    EXPECT_TRUE(Near(shown.PixelAt(50, 75), kRed)) << Hex(shown.PixelAt(50, 75));
    EXPECT_TRUE(Near(shown.PixelAt(150, 62), kBlue)) << Hex(shown.PixelAt(150, 62));
}

TEST_F(WindowTest, AClickAtTheButtonsPlaceInTheWindowTapsIt) {
    Build();
    Open(0.5f);
    Show();
    test::ClickInWindow(*window, {300, 125});
    EXPECT_TRUE(window->Pump(world));
    EXPECT_EQ(clicks, "Play;");
    test::ClickInWindow(*window, {100, 150});  // on the panel, which takes no taps of its own
    window->Pump(world);
    EXPECT_EQ(clicks, "Play;");
}

TEST_F(WindowTest, ClosingTheWindowEndsThePlay) {
    Build();
    Open(1);
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    EXPECT_FALSE(window->Pump(world));
    EXPECT_FALSE(window->Pump(world)) << "it stays closed";
    window.reset();
    EXPECT_TRUE(PlayInWindow(world, {.width = 640, .height = 360, .frames = 3}));
    EXPECT_EQ(ui::Input::Of(world).screenSize(), (ui::Vec2{640, 360})) << "the world plays at the window's size";
}

}  // namespace
}  // namespace quill::device
