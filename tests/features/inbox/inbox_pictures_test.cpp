#include <gtest/gtest.h>

#include <string>

#include "features/inbox/event_ui_popup_mission_claim_btn.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mail_box_gift_prefab.h"
#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"
#include "features/inbox/ui_popup_mission.h"
#include "features/inbox/ui_popup_mission_mission_prefab.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tap.h"
#include "tests/features/inbox/inbox_scene.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::Testing {
namespace {

using quill::test::Hex;
using quill::test::Near;
using PopUpUIType = Quillamor::Mgrs::PopUpUIType;

// The two popups with the seeded player's rows, drawn at the game's 1920 x 1080 screen and shown
// in a window on a virtual display, where a click switches their tabs.
class InboxPictures : public InboxSceneTest {
protected:
    quill::render::FontLibrary fonts;
    quill::test::GameScreenWindow desktop;

    static quill::ui::Rect ScreenRect(const quill::engine::GameObject* object) {
        return object->GetComponent<quill::ui::RectTransform>()->screenRect();
    }
    // Draws the screen, saves it as `name` and shows it in the window.
    quill::render::Frame Shoot(const char* name) {
        quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
        quill::test::SaveScreenshot(frame, name);
        desktop.window->Present(frame);
        return frame;
    }
    // A click in the window at the object's centre.
    void Click(const quill::engine::GameObject* object) {
        quill::test::ClickInWindow(*desktop.window, ScreenRect(object).center());
        EXPECT_TRUE(desktop.window->Pump(world));
        Step(2);
    }
    // The object's own colour just inside its lower-left corner, where no caption is drawn.
    static void ExpectFace(const quill::render::Frame& frame, const quill::engine::GameObject* object) {
        SCOPED_TRACE(object->name());
        const quill::ui::Rect rect = ScreenRect(object);
        const uint32_t face = frame.PixelAt({rect.min.x + 3, rect.min.y + 3});
        EXPECT_TRUE(Near(face, quill::render::PackArgb(object->GetComponent<quill::ui::Image>()->color()), 3)) << Hex(face);
    }
};

TEST_F(InboxPictures, TheMissionRowsShowTheirClaimButtonsAndBarsAndATabClickShowsTheDailyMissions) {
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    auto* popup = Open<UIs::UIPopupMission>(PopUpUIType::Mission);
    ASSERT_NE(popup, nullptr) << log.Text();
    Step(10);
    const quill::render::Frame main = Shoot("mission_popup_main");
    ExpectFace(main, popup->MissionRows()[1]->_claimBtn->gameObject());
    const quill::engine::GameObject* bar = popup->MissionRows()[2]->_progressBarImg->gameObject();
    ExpectFace(main, bar);  // filled from the left
    const quill::ui::Rect barRect = ScreenRect(bar);
    const uint32_t unfilled = main.PixelAt({barRect.max().x - 3, barRect.min.y + 3});
    EXPECT_FALSE(Near(unfilled, quill::render::PackArgb(bar->GetComponent<quill::ui::Image>()->color()), 3)) << Hex(unfilled);

    Click(popup->gameObject()->Find("Window/TabButtons/DailyMission"));
    EXPECT_EQ(popup->CurrentTab(), UIs::UIPopupMission::MissionPopupTab::DailyMission);
    const quill::render::Frame daily = Shoot("mission_popup_daily");
    ExpectFace(daily, popup->DailyMissionRows()[0]->_claimBtn->gameObject());
}

TEST_F(InboxPictures, TheMailBoxShowsItsMessagesAndAfterATabClickItsGiftsWithTheirCollectButtons) {
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    auto* popup = Open<UIs::UIPopupMailBox>(PopUpUIType::MailBox);
    ASSERT_NE(popup, nullptr) << log.Text();
    Step(5);
    Shoot("mail_box_messages");
    Click(popup->gameObject()->Find("Window/TabButtons/Gift"));
    ASSERT_TRUE(popup->gameObject()->Find("Window/Tabs/Gift")->activeSelf());
    const quill::render::Frame gifts = Shoot("mail_box_gifts");
    for (const auto& row : popup->giftTabHandler->InstancePool()) ExpectFace(gifts, row->gameObject()->Find("Collect"));
}

}  // namespace
}  // namespace Quillamor::Testing
