#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/local_services.h"
#include "app/main_scene.h"
#include "core/save/login_status_setting.h"
#include "core/ui/ui_mgr.h"
#include "platform/device/game_window.h"
#include "platform/engine/world.h"
#include "platform/render/ui_renderer.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "server/session/ui_main.h"
#include "server/state/game_mgr.h"
#include "tests/support/screenshot.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_click.h"

namespace {

using quill::test::Hex;
using quill::test::Near;
using Quillamor::Mgrs::GameMgr;
using Quillamor::UIs::UIMain;

// The main scene against the stand-in server at the game's 1920 x 1080 screen, a player with no
// saved login, stepped until the login screen takes input.
class LoginPicture : public ::testing::Test {
protected:
    quill::test::StandInServer& server = quill::test::SharedStandInServer();
    quill::testing::TempFolder persistent;
    quill::engine::World world;
    std::unique_ptr<LocalServices> services;
    quill::render::FontLibrary fonts;

    void SetUp() override {
        quill::storage::DataFolders::SetPersistent(persistent.Path());
        services = std::make_unique<LocalServices>(world, persistent.Path(), server.BaseUrl(), quill::test::StandInServer::CaFile());
        LoginStatusSetting::instance()->changeMode(LoginStatusSetting::LoginMode::Unknown);
        BuildMainScene(world, {.serverUrl = server.BaseUrl()});
        ASSERT_TRUE(StepUntil([] {
            return Screen() != nullptr && Screen()->gameObject()->activeInHierarchy() && Screen()->curMode == UIMain::UIMode::Login && InputOn();
        }));
    }
    void TearDown() override { services.reset(); }

    template <class Done>
    bool StepUntil(Done done, int frames = 6000) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    static UIMain* Screen() {
        auto* ui = Quillamor::Mgrs::UIMgr::instance();
        return ui != nullptr ? dynamic_cast<UIMain*>(ui->_uiViewHandler->_uiContainer._mainUI.Get()) : nullptr;
    }
    static bool InputOn() {
        auto* raycaster = Quillamor::Mgrs::UIMgr::instance()->_uiLayer3->GetComponent<quill::ui::GraphicRaycaster>();
        return raycaster != nullptr && raycaster->enabled();
    }
    static quill::ui::Rect ScreenRect(const quill::engine::GameObject* object) {
        return object->GetComponent<quill::ui::RectTransform>()->screenRect();
    }
};

// The login screen's pictures are blank (sizes only): the background and buttons draw as
// rectangles of their colours.
TEST_F(LoginPicture, TheBackgroundAndButtonsAreWhereTheScreensTreePutsThem) {
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "login_screen");
    auto* screen = Screen()->gameObject();
    auto* background = screen->Find("Background")->GetComponent<quill::ui::Image>();
    ASSERT_NE(background, nullptr);
    quill::ui::Rect whole = ScreenRect(background->gameObject());
    quill::ui::Vec2 corner{whole.min.x + 5, whole.min.y + 5};
    EXPECT_TRUE(Near(frame.PixelAt(corner), quill::render::PackArgb(background->color()) | 0xFF000000u)) << Hex(frame.PixelAt(corner));
    for (auto* button : {Screen()->btnPlayNow.Get(), Screen()->btnFacebook.Get()}) {
        const quill::engine::GameObject* object = button->gameObject();
        SCOPED_TRACE(object->name());
        quill::ui::Rect rect = ScreenRect(object);
        uint32_t fill = frame.PixelAt({rect.min.x + 2, rect.min.y + 2});
        EXPECT_TRUE(Near(fill, quill::render::PackArgb(object->GetComponent<quill::ui::Image>()->color()), 3)) << Hex(fill);
        uint32_t beside = frame.PixelAt({rect.min.x - 5, rect.center().y});
        EXPECT_TRUE(Near(beside, quill::render::PackArgb(background->color()) | 0xFF000000u)) << "the background beside it: " << Hex(beside);
    }
}

TEST_F(LoginPicture, AClickAtPlayNowInTheWindowStartsTheDeviceLogin) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    auto& shown = desktop.window;
    shown->Present(quill::render::RenderScreen(world, fonts));
    EXPECT_EQ(GameMgr::instance()->currentStge(), GameMgr::GameStage::Login);
    quill::test::ClickInWindow(*shown, ScreenRect(Screen()->btnPlayNow->gameObject()).center());
    EXPECT_TRUE(shown->Pump(world));
    EXPECT_EQ(GameMgr::instance()->currentStge(), GameMgr::GameStage::Loading);
}

}  // namespace
