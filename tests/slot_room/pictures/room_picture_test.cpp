#include <gtest/gtest.h>


#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "slot_room/machine/slot_machine.h"
#include "tests/slot_room/scene/room_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::API::Testing {
namespace {

using quill::test::Hex;
using quill::test::Near;

// The room of the first casino at the game's 1920 x 1080 screen, its theme downloaded from the
// stand-in server, the first symbols landed in the reels.
class RoomPicture : public RoomTest {
protected:
    quill::render::FontLibrary fonts;

    void SetUp() override {
        RoomTest::SetUp();
        DownloadTheme(1);
        EnterRoom(1);
        ASSERT_TRUE(Machine() != nullptr && Machine()->isInitialized()) << log.Text();
        ASSERT_TRUE(StepUntil([] { return Landed(); }, 120));
    }

    static SlotMachineMgr_SlotMachineHandler& Reels() { return *Machine()->_slotMachineHandler.Get(); }
    static bool Landed() {
        for (const auto& reel : Reels()._slotMachines)
            if (reel->_curSlotContainer.size() != 3 || !reel->_curSlotContainer.back()->isArrived()) return false;
        return true;
    }
};

// Each cell draws its landed symbol's pixels where the cell is: at its centre the frame holds the
// centre texel of its sprite.
TEST_F(RoomPicture, EachCellShowsItsLandedSymbolsPixelsWhereItIs) {
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "room_first_casino");
    for (int reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE(reel);
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            quill::ui::Image* cell = Reels().GetSlotsByIndexs(reel, row)->_spriteImg.Get();
            ASSERT_TRUE(cell != nullptr && cell->sprite && cell->sprite->texture());
            const quill::ui::Texture& pixels = *cell->sprite->texture();
            uint32_t centre = pixels.Pixel(pixels.width() / 2, pixels.height() / 2);
            quill::engine::Vec3 p = cell->gameObject()->position();
            quill::ui::Vec2 at{960 + p.x, 540 + p.y};  // the room has no camera: its origin is the screen's centre
            uint32_t shown = frame.PixelAt(at);
            EXPECT_TRUE(Near(shown, centre | 0xFF000000u, 3)) << Hex(shown) << " for " << Hex(centre) << " at (" << at.x << ", " << at.y << ")";
        }
    }
}

TEST_F(RoomPicture, AFrameDrawnTwiceIsTheSamePicture) {
    quill::render::Frame first = quill::render::RenderScreen(world, fonts);
    EXPECT_EQ(quill::render::RenderScreen(world, fonts).argb(), first.argb());
}

}  // namespace
}  // namespace Quillamor::API::Testing
