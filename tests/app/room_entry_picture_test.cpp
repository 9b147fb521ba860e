#include <gtest/gtest.h>

#include "platform/device/game_window.h"
#include "platform/engine/game_object.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "server/state/game_mgr.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "tests/app/room_entry_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::App::Testing {
namespace {

using quill::test::Hex;
using quill::test::Near;

quill::ui::Rect ScreenRect(const quill::engine::Component* c) {
    return c->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
}

uint32_t Face(const quill::engine::Component* c) { return quill::render::PackArgb(c->gameObject()->GetComponent<quill::ui::Image>()->color()); }

// What the window shows at the screen point.
uint32_t Shown(quill::device::GameWindow& window, quill::render::Frame& captured, quill::ui::Vec2 point) {
    int x = 0, y = 0;
    window.WindowPixel(point, x, y);
    return captured.Pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
}

// The room choice in a window on a virtual display: its room buttons where its tree puts them, a
// click at the first one in the window enters that room, the room shows on its casino's theme with
// the back button, and a click at that button in the window leaves.
TEST_F(RoomEntryTest, TheRoomChoiceAndTheRoomShowInTheWindowAndAClickThereEntersTheRoom) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    quill::render::FontLibrary fonts;
    ASSERT_TRUE(DownloadChosenCasino()) << log.Text();
    auto* popup = OpenRoomChoice();
    ASSERT_NE(popup, nullptr) << log.Text();
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "room_choice");
    desktop.window->Present(frame);
    quill::render::Frame captured = desktop.window->Capture();
    quill::test::SaveScreenshot(captured, "room_choice_window");
    const auto buttons = RoomButtons(*popup);
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto* button : buttons) {
        SCOPED_TRACE(button->_roomId);
        const quill::ui::Rect rect = ScreenRect(button);
        const quill::ui::Vec2 face{rect.min.x + 6, rect.center().y - 60};
        EXPECT_TRUE(Near(frame.PixelAt(face), Face(button), 3)) << Hex(frame.PixelAt(face));
        EXPECT_TRUE(Near(Shown(*desktop.window, captured, face), Face(button), 6)) << Hex(Shown(*desktop.window, captured, face));
    }
    EXPECT_LT(ScreenRect(buttons[0]).max().x, ScreenRect(buttons[1]).min.x) << "side by side in room order";

    quill::test::ClickInWindow(*desktop.window, ScreenRect(buttons[0]).center());
    ASSERT_TRUE(desktop.window->Pump(world));
    Step();
    QueueLabels("On Click Select Level Btn");
    ASSERT_TRUE(WaitForQueueEnd()) << log.Text();
    ASSERT_NE(SlotMachineMgr::instance(), nullptr) << log.Text();
    for (int frame = 0; frame < 30; ++frame) Step();
    quill::render::Frame room = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(room, "room_after_entry");
    desktop.window->Present(room);
    quill::test::SaveScreenshot(desktop.window->Capture(), "room_after_entry_window");
    auto* back = BackButton();
    ASSERT_TRUE(back != nullptr && back->gameObject()->activeInHierarchy());
    const quill::ui::Rect backRect = ScreenRect(back);
    const quill::ui::Vec2 backFace{backRect.min.x + 4, backRect.min.y + 4};
    EXPECT_TRUE(Near(room.PixelAt(backFace), Face(back), 3)) << Hex(room.PixelAt(backFace));
    // Nothing of the bars above takes the click meant for it.
    quill::test::ClickInWindow(*desktop.window, backRect.center());
    ASSERT_TRUE(desktop.window->Pump(world));
    Step();
    EXPECT_EQ(Quillamor::Mgrs::GameMgr::instance()->currentStge(), Quillamor::Mgrs::GameMgr::GameStage::Lobby) << log.Text();
    QueueLabels("On Back Btn");
    EXPECT_TRUE(WaitForQueueEnd()) << log.Text();
}

}  // namespace
}  // namespace Quillamor::App::Testing
