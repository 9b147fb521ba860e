#include <gtest/gtest.h>

#include <string>

#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/lobby/screen/lobby_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/window_click.h"

namespace quill::testing {
namespace {

using quill::test::Hex;
using quill::test::Near;

class LobbyPicture : public LobbyTest {
protected:
    render::FontLibrary fonts;

    static ui::Rect ScreenRect(const engine::Component* part) {
        return part->gameObject()->GetComponent<ui::RectTransform>()->screenRect();
    }
    // The colour an opaque part is drawn in, at a point inside it away from its labels.
    static void ExpectDrawn(const render::Frame& frame, const ui::Image* part, ui::Vec2 offset) {
        const ui::Rect rect = ScreenRect(part);
        const uint32_t seen = frame.PixelAt({rect.min.x + offset.x, rect.min.y + offset.y});
        EXPECT_TRUE(Near(seen, render::PackArgb(part->color()) | 0xFF000000u, 4)) << part->gameObject()->name() << " " << Hex(seen);
    }
};

// The lobby of a new player once its content has faded in: Golden Quill with its download
// button, Silver Lantern under its lock with the level it needs; then Golden Quill covered while
// it downloads, and ready with neither.
TEST_F(LobbyPicture, TheTilesInEachStateAreDrawnWhereTheirTreePutsThem) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    Tile* golden = TileOf("1");
    Tile* silver = TileOf("2");
    ASSERT_TRUE(golden != nullptr && silver != nullptr);
    ASSERT_FLOAT_EQ(Lobby().content->alpha(), 1.0f);

    render::Frame fresh = render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(fresh, "lobby_tiles_fresh_player");
    ExpectDrawn(fresh, golden->_dlIcon.Get(), {6, 6});
    ExpectDrawn(fresh, silver->_lockShadowImg.Get(), {30, 90});
    const ui::Rect goldenRect = ScreenRect(golden);
    const ui::Rect silverRect = ScreenRect(silver);
    EXPECT_LT(goldenRect.max().x, silverRect.min.x) << "the tiles do not overlap, in level order";

    ASSERT_TRUE(TapTile(*golden));
    ASSERT_TRUE(StepUntil([&] { return Shown(golden->_progressImg.Get()); }));
    render::Frame downloading = render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(downloading, "lobby_tile_downloading");
    const uint32_t covered = downloading.PixelAt(goldenRect.center());
    const uint32_t bare = fresh.PixelAt(goldenRect.center());
    EXPECT_NE(covered, bare) << "the progress cover darkens the picture";

    ASSERT_TRUE(StepUntil([&] { return !golden->IsStartedClickBtnCoroutine(); }));
    render::Frame ready = render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(ready, "lobby_tile_ready");
    EXPECT_EQ(ready.PixelAt(goldenRect.center()), bare);
    EXPECT_FALSE(Shown(golden->_dlIcon.Get()));
}

// A click at a locked tile in the window under a virtual display starts its lock hint.
TEST_F(LobbyPicture, AClickAtALockedTileInTheWindowPlaysItsHint) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    Tile* silver = TileOf("2");
    ASSERT_NE(silver, nullptr);
    quill::test::GameScreenWindow desktop;
    ASSERT_TRUE(desktop.Open()) << desktop.error;
    desktop.window->Present(render::RenderScreen(world, fonts));
    quill::test::ClickInWindow(*desktop.window, ScreenRect(silver).center());
    EXPECT_TRUE(desktop.window->Pump(world));
    EXPECT_TRUE(silver->IsStartedClickBtnCoroutine());
}

}  // namespace
}  // namespace quill::testing
