#include <string>

#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "server/requests/tasks/task_uc_api_catalogue_units.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::Testing {
namespace {

using quill::test::Hex;
using quill::test::Near;

quill::ui::Rect ScreenRect(quill::engine::GameObject* object) {
    return object->GetComponent<quill::ui::RectTransform>()->screenRect();
}

uint32_t FaceOf(quill::engine::GameObject* object) {
    return quill::render::PackArgb(object->GetComponent<quill::ui::Image>()->color());
}

class OverlayBarPicture : public OverlayBarTest {
protected:
    quill::render::FontLibrary fonts;

    // The bars with badges to show: wheels, missions, mail, a running sale and a full piggy bank.
    void FillBadges() {
        ChangePlayer({.freeWheels = 4, .unreadMessages = 3, .claimableMissions = 2, .piggyBankAmt = "90000000"});
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerInfo>();
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerInbox>();
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerMission>();
        // The wheels gained fly to the wheel button, which is back in its bar 1 s after they land.
        StepSeconds(3.5f);
    }
};

// The lobby's bars as the player sees them, with the level box open; every button where its
// tree puts it, in its own colour.
TEST_F(OverlayBarPicture, TheLobbyBarsShowTheirValuesBadgesAndButtons) {
    FillBadges();
    ASSERT_TRUE(Tap("TopBar/Strip/LvBar"));
    StepSeconds(0.4f);
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "overlay_bar_lobby");
    for (const char* path : {"BottomBar/Strip/StoreBtn", "BottomBar/Strip/RankingBtn", "TopBar/Strip/SettingBtn", "TopBar/Strip/MailBtn",
                             "TopBar/Strip/ProfileBtn"}) {
        SCOPED_TRACE(path);
        quill::engine::GameObject* button = Part(path);
        const quill::ui::Rect rect = ScreenRect(button);
        const uint32_t corner = frame.PixelAt({rect.min.x + 3, rect.min.y + 3});
        EXPECT_TRUE(Near(corner, FaceOf(button), 3)) << Hex(corner);
    }
    // The badges sit over their buttons' corners.
    for (const char* badge : {"TopBar/Strip/MailBtn/InboxBadge", "BottomBar/Strip/MissionBtn/MissionBadge", "BottomBar/Strip/LuckyWheelBtn/WheelBadge"}) {
        SCOPED_TRACE(badge);
        ASSERT_TRUE(Part(badge)->activeInHierarchy());
        const quill::ui::Vec2 middle = ScreenRect(Part(badge)).center();
        EXPECT_TRUE(Near(frame.PixelAt({middle.x - 16, middle.y}), FaceOf(Part(badge)), 3)) << Hex(frame.PixelAt(middle));
    }
    EXPECT_TRUE(Part("TopBar/Strip/PiggyBtn/FullEffect")->activeSelf());
    EXPECT_TRUE(Part("TopBar/Strip/BuyBtnHolder/SpecialBuy")->activeSelf());
}

// In a room only the top bar stays, in place over the room.
TEST_F(OverlayBarPicture, InARoomOnlyTheTopBarShows) {
    Bar()->SwitchBottomBar(false);
    StepSeconds(0.2f);
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "overlay_bar_room");
    EXPECT_FALSE(Part("BottomBar")->activeInHierarchy());
    quill::engine::GameObject* strip = Part("TopBar/Strip");
    const quill::ui::Rect rect = ScreenRect(strip);
    EXPECT_NEAR(rect.max().y, 1080, 0.5f);
    EXPECT_TRUE(Near(frame.PixelAt({rect.min.x + 2, rect.max().y - 2}), FaceOf(strip) | 0xFF000000u, 12));
}

// The special sale's look, refreshed from the server: the sale button with its countdown while
// one runs, the normal button once none does.
TEST_F(OverlayBarPicture, TheBuyButtonFollowsTheSpecialSale) {
    quill::engine::GameObject* normal = Part("TopBar/Strip/BuyBtnHolder/NormalBuy");
    quill::engine::GameObject* special = Part("TopBar/Strip/BuyBtnHolder/SpecialBuy");
    quill::engine::GameObject* countdown = Part("TopBar/Strip/BuyBtnHolder/CountDown");
    EXPECT_TRUE(special->activeSelf());  // the seeded sale ran at login
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(countdown->activeSelf());
    const std::string shown = countdown->GetComponent<quill::ui::Text>()->text;
    EXPECT_FALSE(shown.empty());
    server.SetSpecialSaleHoursLeft(0);
    Refresh<Quillamor::Task::TaskUC_APIGetSpecialPromotion>();
    EXPECT_FALSE(special->activeSelf());
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(countdown->activeSelf());
    server.SetSpecialSaleHoursLeft(2);
    Refresh<Quillamor::Task::TaskUC_APIGetSpecialPromotion>();
    StepSeconds(0.1f);
    EXPECT_TRUE(special->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(countdown->activeSelf());
    EXPECT_NE(countdown->GetComponent<quill::ui::Text>()->text, shown);
    server.SetSpecialSaleHoursLeft(48);
}

// A click in the game's window on a virtual display reaches the mail button and runs its flow.
TEST_F(OverlayBarPicture, AClickInTheWindowAtTheMailButtonOpensTheMailbox) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    auto& shown = desktop.window;
    shown->Present(quill::render::RenderScreen(world, fonts));
    quill::test::ClickInWindow(*shown, ScreenRect(Part("TopBar/Strip/MailBtn")).center());
    EXPECT_TRUE(shown->Pump(world));
    EXPECT_TRUE(StepUntil([] { return CurrentPopupType() == "UIPopupMailBox"; })) << log.Text();
    shown->Present(quill::render::RenderScreen(world, fonts));
    quill::test::SaveScreenshot(shown->Capture(), "overlay_bar_mailbox_window");
}

}  // namespace
}  // namespace Quillamor::Testing
