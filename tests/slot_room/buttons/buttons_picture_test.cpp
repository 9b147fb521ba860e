#include <gtest/gtest.h>

#include "platform/device/game_window.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/slot_room/buttons/buttons_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::API::Testing {
namespace {

using quill::test::Hex;
using quill::test::Near;

// The room of the first casino with the slot buttons along the bottom of the 1920 x 1080 screen,
// their labels written as the bottom bar writes them.
class ButtonsPicture : public ButtonsTest {
protected:
    quill::render::FontLibrary fonts;

    void SetUp() override {
        ButtonsTest::SetUp();
        if (HasFatalFailure()) return;
        UseRoomLists({"1", "10", "25", "50"}, {"100", "500", "1000"});
        WriteLabels();
        RunFor(0.5f);  // the first symbols land
    }

    void WriteLabels() {
        bets->UpdateLineCount(*Label("Lines/LineCount"));
        bets->UpdateBetAmount(*Label("Bet/BetAmount"));
        bets->UpdateTotalBet(*Label("Total/TotalBet"));
    }
    quill::ui::Text* Label(const char* path) const { return bar->Find(path)->GetComponent<quill::ui::Text>(); }
    quill::ui::Rect ScreenRect(const char* path) const {
        return bar->Find(path)->GetComponent<quill::ui::RectTransform>()->screenRect();
    }
    // The spin button's picture at a point of its disc, in the frame and in the sprite.
    static uint32_t DiscTexel(const quill::ui::Sprite& sprite) {
        const quill::ui::Texture& pixels = *sprite.texture();
        return pixels.Pixel(pixels.width() / 2, pixels.height() / 5);
    }
};

// The buttons and labels sit in one row along the bottom, inside the screen and apart, with
// the spin button raised in the middle; its disc shows the picture of its state. The labels read
// the stake.
TEST_F(ButtonsPicture, TheBarShowsTheStakeAndTheSpinButtonInTheMiddle) {
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "room_slot_buttons");
    EXPECT_EQ(Label("Lines/LineCount")->text, "50");
    EXPECT_EQ(Label("Bet/BetAmount")->text, "100");
    EXPECT_EQ(Label("Total/TotalBet")->text, "5,000");
    const char* buttons[] = {"Lines",  "Bet",    "SpinBtn", "Total",
                             "MaxBet", "PayTable", "Props"};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i]);
        const quill::ui::Rect rect = ScreenRect(buttons[i]);
        EXPECT_GE(rect.min.x, 0);
        EXPECT_LE(rect.max().x, 1920);
        EXPECT_GE(rect.min.y, 0);
        if (i > 0) {
            EXPECT_GT(rect.min.x, ScreenRect(buttons[i - 1]).max().x);
        }
    }
    const quill::ui::Rect spin = ScreenRect("SpinBtn");
    EXPECT_NEAR(spin.center().x, 960, 1);
    const quill::ui::Image& disc = *SpinButton()._btnImg.Get();
    const uint32_t shown = frame.PixelAt({spin.center().x, spin.max().y - spin.height() / 5});
    EXPECT_TRUE(Near(shown, DiscTexel(*disc.sprite), 3)) << Hex(shown);
}

// Held past 3 s, the spin button opens the auto-spin table above it, every count readable; during
// auto-spin its disc turns to the stop picture with the count left on it.
TEST_F(ButtonsPicture, TheAutoSpinTableAndTheStopPicture) {
    quill::ui::Button& spin = ButtonAt("SpinBtn");
    ASSERT_TRUE(quill::ui::Press(spin));
    ASSERT_TRUE(StepUntil([&] { return AutoSpinTable()->activeSelf(); }, 240));
    quill::ui::Release(spin);
    Step();  // the table's buttons take taps from their first frame
    quill::render::Frame table = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(table, "room_auto_spin_table");
    const quill::ui::Rect rect = ScreenRect("AutoSpinTable");
    EXPECT_LE(rect.max().y, 1080);
    EXPECT_GT(rect.min.y, ScreenRect("SpinBtn").max().y - 1);
    OrderLosingSpins(10);
    ASSERT_TRUE(TapButton("AutoSpinTable/AutoSpin_10"));
    ASSERT_TRUE(StepUntil([&] { return SpinButton()._curBtnState == SpinBtnState::AutoSpinStop; }, 60));
    RunFor(1.5f);
    quill::render::Frame running = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(running, "room_auto_spin_running");
    EXPECT_EQ(SpinButton()._btnImg->sprite->name(), "slot_spin_stop");
    EXPECT_EQ(Remaining(), "9");
}

// On the game's window under a virtual display, a click at the spin button's pixels spins.
TEST_F(ButtonsPicture, AClickInTheWindowOnTheSpinButtonSpins) {
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    OrderLosingSpins(1);
    desktop.window->Present(quill::render::RenderScreen(world, fonts));
    quill::test::ClickInWindow(*desktop.window, ScreenRect("SpinBtn").center());
    EXPECT_TRUE(desktop.window->Pump(world));
    EXPECT_TRUE(SlotMachineMgr::IsMachineBusy());
    ASSERT_TRUE(SettleAll()) << log.Text();
    EXPECT_EQ(Bets().size(), 1u);
}

}  // namespace
}  // namespace Quillamor::API::Testing
