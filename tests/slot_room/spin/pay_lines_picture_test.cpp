#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ui_renderer.h"
#include "tests/slot_room/spin/pay_lines_fixture.h"
#include "tests/support/screenshot.h"

namespace Quillamor::API::Testing {
namespace {

using quill::test::Hex;

const Reels kLanded = {{"5", "1", "2"}, {"5", "3", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}};

class PayLinesPicture : public PayLinesTest {
protected:
    quill::render::FontLibrary fonts;

    quill::render::Frame Render() { return quill::render::RenderScreen(world, fonts); }

    // The middle of a line's segment from its second cell to its third, on the screen (the room
    // has no camera: its origin is the screen's centre).
    static quill::ui::Vec2 OnLine(int lineId) {
        const auto& ends = Line(lineId)._lineRenderers[2]->positions;
        return {960 + (ends[0].x + ends[1].x) / 2, 540 + (ends[0].y + ends[1].y) / 2};
    }

    // Which of the lines have changed their point of the picture from the one without lines.
    static std::vector<int> Drawn(const quill::render::Frame& before, const quill::render::Frame& after, const std::vector<int>& lines) {
        std::vector<int> drawn;
        for (int line : lines)
            if (!quill::test::Near(after.PixelAt(OnLine(line)), before.PixelAt(OnLine(line)), 8)) drawn.push_back(line);
        return drawn;
    }
};

// Five win lines over the landed reels: all five together, then line 1 alone in its colour; each picture
// is saved, and every line shows where it is drawn and only while it is shown.
TEST_F(PayLinesPicture, AllWinLinesThenOneLineOverTheReels) {
    const std::vector<int> lines = {1, 2, 3, 4, 5};
    std::vector<WinLine> wins;
    for (int line : lines) wins.push_back({"5", std::to_string(line), "5"});
    ASSERT_TRUE(Land(Result(kLanded, wins))) << log.Text();
    const quill::render::Frame without = Render();
    EXPECT_TRUE(Drawn(without, without, lines).empty());

    // The second all-lines phase, the reels long landed.
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == 4; }, 60 * 14));
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == -1; }, 60 * 3));
    RunFor(0.4f);  // between two passes of the blink
    const quill::render::Frame all = Render();
    quill::test::SaveScreenshot(all, "room_win_lines_all");
    EXPECT_EQ(Drawn(without, all, lines), lines);

    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == 0; }, 60 * 4));  // line 1 again
    RunFor(0.4f);  // well into the fade-in, before the first blink
    const quill::render::Frame one = Render();
    quill::test::SaveScreenshot(one, "room_win_line_one");
    EXPECT_EQ(Drawn(without, one, lines), (std::vector<int>{1}));
    const uint32_t shown = one.PixelAt(OnLine(1));
    const quill::engine::Color colour = Line(1)._lineColor;
    EXPECT_GT((shown >> 16) & 0xFF, 0x80u) << Hex(shown) << " in a colour of red " << colour.r;
}

}  // namespace
}  // namespace Quillamor::API::Testing
