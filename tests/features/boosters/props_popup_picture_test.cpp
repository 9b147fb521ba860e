#include <gtest/gtest.h>

#include "platform/render/ui_renderer.h"
#include "platform/ui/rect_transform.h"
#include "tests/features/boosters/props_popup_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace Quillamor::Boosters::Testing {
namespace {

quill::ui::Rect ScreenRect(const quill::engine::Component& on) {
    return on.gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
}

bool Inside(const quill::ui::Rect& inner, const quill::ui::Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

// The popup in the window on the virtual display, one booster running in each panel: slots side
// by side inside the window, their buttons inside them, and a click at a switch shows its panel.
TEST_F(PropsPopupTest, ThePopupInTheWindowShowsItsSlotsAndCountdowns) {
    HoldExp({2, 1, 5});
    server.SetHolding(kPlayerId, "REWARDITEM01", 3);
    StartAtServer("EXPITEM02");
    StartAtServer("REWARDITEM01");
    RefreshStores();
    OpenPopup();
    Advance(61'000);
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    quill::render::FontLibrary fonts;
    desktop.window->Present(quill::render::RenderScreen(world, fonts));
    quill::test::SaveScreenshot(desktop.window->Capture(), "props_popup_exp");

    const quill::ui::Rect window = ScreenRect(*popup->_expBuffPanel->GetComponent<quill::ui::RectTransform>());
    const auto slots = Slots(Kind::ExpBuff);
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Inside(ScreenRect(*slots[i]), window));
        EXPECT_TRUE(Inside(ScreenRect(*slots[i]->_useButton.Get()), ScreenRect(*slots[i])));
        if (i > 0) {
            EXPECT_GT(ScreenRect(*slots[i]).min.x, ScreenRect(*slots[i - 1]).max().x) << "slots do not overlap";
        }
    }
    EXPECT_EQ(TextOf(popup->_expCountDownText), "00 : 28 : 59");

    quill::test::ClickInWindow(*desktop.window, ScreenRect(*popup->_switchRewardPanelBtn.Get()).center());
    EXPECT_TRUE(desktop.window->Pump(world));
    Step();
    EXPECT_TRUE(Shown(popup->_rewardBuffPanel));
    desktop.window->Present(quill::render::RenderScreen(world, fonts));
    quill::test::SaveScreenshot(desktop.window->Capture(), "props_popup_reward");
}

}  // namespace
}  // namespace Quillamor::Boosters::Testing
