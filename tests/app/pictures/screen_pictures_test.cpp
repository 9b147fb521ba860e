#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_scene.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/ui_popup_error.h"
#include "core/ui/ui_mgr.h"
#include "platform/device/game_window.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/alert_buttons.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

using namespace quill::engine;
using quill::test::Hex;
using quill::test::Near;
using Quillamor::Data::UIPopups::DataUIPopupAlertInfo;
using Quillamor::Events::EventGameButton;

namespace {

// The main scene at the game's 1920 x 1080 screen, past the start-up fade-in, with the "Network
// Lost" alert over its screens.
struct AlertPicture : ::testing::Test {
    World world;
    quill::render::FontLibrary fonts;
    Quillamor::UIs::UIPopupError* alert = nullptr;
    std::vector<EventGameButton::ButtonType> answers;

    void SetUp() override {
        BuildMainScene(world);
        for (int frame = 0; frame < 70; ++frame) world.Step(1.0f / 60);
        auto info = std::make_shared<DataUIPopupAlertInfo>();
        info->_title = "Network Lost";
        info->_content = "Please check your network or try again later";
        const Color black{0, 0, 0, 1};
        info->btnDataList = std::vector<DataUIPopupAlertInfo::ButtonData>{
            {"Cancel", black, nullptr, EventGameButton::ButtonType::cancel}, {"Retry", black, nullptr, EventGameButton::ButtonType::confirm}};
        info->onClosed = [this](EventGameButton::ButtonType pressed) { answers.push_back(pressed); };
        auto* popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
        popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, {}, info, 0, false, false);
        for (int frame = 0; frame < 2; ++frame) world.Step(1.0f / 60);
        alert = dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup());
        ASSERT_NE(alert, nullptr);
    }

    static quill::ui::Rect ScreenRect(const quill::engine::Component* c) {
        return c->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
    }
};

// The alert ships with blank pictures (sizes only): its window and buttons draw as rectangles
// of their colour, white, the captions black over the buttons, the dim over the screens below.
TEST_F(AlertPicture, TheAlertsWindowButtonsAndCaptionsAreWhereItsTreePutsThem) {
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "alert_over_main_screens");
    auto* window = alert->gameObject()->Find("Window")->GetComponent<quill::ui::Image>();
    ASSERT_NE(window, nullptr);
    quill::ui::Rect windowRect = ScreenRect(window);
    quill::ui::Vec2 top{windowRect.center().x, windowRect.max().y - 10};
    EXPECT_TRUE(Near(frame.PixelAt(top), quill::render::PackArgb(window->color()))) << Hex(frame.PixelAt(top));
    // Beside the window the screens below show through the dim, darkened by its alpha.
    auto* dim = alert->gameObject()->Find("Dim")->GetComponent<quill::ui::Image>();
    quill::ui::Vec2 beside{windowRect.min.x - 20, windowRect.center().y};
    dim->SetEnabled(false);
    quill::render::Color below = quill::render::UnpackArgb(quill::render::RenderScreen(world, fonts).PixelAt(beside));
    dim->SetEnabled(true);
    float keep = 1 - dim->color().a;
    uint32_t dimmed = quill::render::PackArgb({below.r * keep, below.g * keep, below.b * keep, 1});
    EXPECT_TRUE(Near(frame.PixelAt(beside), dimmed, 2)) << Hex(frame.PixelAt(beside)) << " for " << Hex(dimmed);
    for (const char* caption : {"Cancel", "Retry"}) {
        quill::ui::Button* shown = quill::testing::AlertButton(*alert, caption);
        ASSERT_NE(shown, nullptr) << caption;
        quill::ui::Rect button = ScreenRect(shown);
        const uint32_t face = quill::render::PackArgb(shown->gameObject()->GetComponent<quill::ui::Image>()->color());
        int dark = 0, light = 0;
        for (float y = button.min.y + 1; y < button.max().y - 1; ++y)
            for (float x = button.min.x + 1; x < button.max().x - 1; ++x) {
                dark += Near(frame.PixelAt({x, y}), 0xFF000000, 60);
                light += Near(frame.PixelAt({x, y}), face, 3);
            }
        EXPECT_GT(dark, 100) << caption << ": its caption";
        EXPECT_GT(light, dark) << caption << ": the button's face around it";
    }
}

// Drawing changes nothing, and the alert holds still from frame to frame; the login screen under
// its dim may move (its logo plays its presets).
TEST_F(AlertPicture, AFrameDrawnTwiceIsTheSamePicture) {
    const quill::ui::Rect window = ScreenRect(alert->gameObject()->Find("Window")->GetComponent<quill::ui::RectTransform>());
    auto windowPixels = [&](const quill::render::Frame& frame) {
        std::vector<uint32_t> pixels;
        for (float y = window.min.y; y < window.max().y; ++y)
            for (float x = window.min.x; x < window.max().x; ++x) pixels.push_back(frame.PixelAt({x, y}));
        return pixels;
    };
    quill::render::Frame first = quill::render::RenderScreen(world, fonts);
    EXPECT_EQ(quill::render::RenderScreen(world, fonts).argb(), first.argb());
    world.Step(1.0f / 60);
    EXPECT_EQ(windowPixels(quill::render::RenderScreen(world, fonts)), windowPixels(first));
}

TEST_F(AlertPicture, AClickAtTheRetryButtonInTheWindowAnswersAndClosesTheAlert) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    auto& shown = desktop.window;
    shown->Present(quill::render::RenderScreen(world, fonts));
    quill::test::ClickInWindow(*shown, ScreenRect(quill::testing::AlertButton(*alert, "Retry")).center());
    EXPECT_TRUE(shown->Pump(world));
    EXPECT_EQ(answers, std::vector<EventGameButton::ButtonType>{EventGameButton::ButtonType::confirm});
    EXPECT_EQ(Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler->GetCurPopupCount(), 0);
}

}  // namespace
