#include <string>

#include "lobby/overlay_bar/ui_overlay_bar_lobby_bottom_bar_mega_jackpot_handler.h"
#include "lobby/widgets/decimal_text.h"
#include "lobby/widgets/image_text_handler.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "server/state/game_mgr.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/stand_in_realtime.h"

namespace Quillamor::Testing {
namespace {

using quill::data::Decimal;

// The lobby's bottom bar against the stand-in's realtime channel, which moves the mega jackpot
// on order; the main scene's channel trusts the stand-in.
class MegaJackpotBarTest : public OverlayBarTest {
protected:
    quill::test::StandInRealtime realtime{server};

    MegaJackpotBarTest() { liveRealtime = true; }

    static MegaJackpotCounter& Counter() { return *Part("BottomBar/Strip/MegaJackpot/Counter")->GetComponent<MegaJackpotCounter>(); }
    static ImageTextHandler& Row() { return *Part("BottomBar/Strip/MegaJackpot/SpriteRow")->GetComponent<ImageTextHandler>(); }
    static std::string StoredAmount() {
        auto* store = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_megaJackpotHandler);
        return store->_megaJackpotInfo != nullptr ? store->_megaJackpotInfo->megaJackpotAmt : "";
    }
    static std::string RowText() {
        std::string shown;
        for (const auto& cell : Row().textList) shown += cell->text().empty() ? " " : cell->text();
        return shown;
    }
    static std::string CellTargets() {
        std::string shown;
        for (const auto& cell : Counter().countList) shown += cell->currentValue < 0 ? ' ' : static_cast<char>('0' + cell->currentValue);
        return shown;
    }
    // Orders the move and steps until the bar's counter has the new amount.
    void Move(const std::string& by, const std::string& expected) {
        ASSERT_EQ(realtime.MoveMegaJackpot(by), expected);
        ASSERT_TRUE(StepUntil([&] { return Counter().currAmount == DecimalOrZero(expected); })) << log.Text();
    }
};

TEST_F(MegaJackpotBarTest, PushesFromTheChannelReachTheCounterAndTheSpriteRow) {
    ASSERT_TRUE(StepUntil([] { return !StoredAmount().empty(); })) << log.Text();
    const Decimal start = DecimalOrZero(StoredAmount());
    // The seed's rooms hold a 20-digit jackpot: the store tells it in scientific notation, which
    // the counter still reads as the amount (to a double's precision).
    EXPECT_GT(start, *Decimal::Parse("90000000000000000000"));
    EXPECT_GT(Counter().currAmount, *Decimal::Parse("90000000000000000000"));

    // The jackpot is won and starts again at 1000.
    Move(Decimal::Subtract(Decimal(1000), start)->ToString(), "1000");
    EXPECT_EQ(RowText(), "    1000") << "the sprite row shows the newest amount at once";
    ASSERT_TRUE(StepUntil([] { return Counter().displayAmount == Decimal(1000); }, 600));

    Move("150", "1150");  // a rise of less than 200 is shown in one step
    StepSeconds(0.05f);
    EXPECT_EQ(Counter().displayAmount, Decimal(1150));
    EXPECT_EQ(RowText(), "    1150");

    Move("5000", "6150");  // a rise by thousands climbs
    StepSeconds(0.5f);
    EXPECT_GT(Counter().displayAmount, Decimal(1150));
    EXPECT_LT(Counter().displayAmount, Decimal(6150));
    ASSERT_TRUE(StepUntil([] { return Counter().displayAmount == Decimal(6150); }, 1200));
    StepSeconds(2);
    // The cells show the amount of the last refresh, right-aligned, rolled to rest.
    const std::string cells = CellTargets();
    EXPECT_EQ(cells.substr(0, 4), "    ");
    const Decimal shown = DecimalOrZero(cells.substr(4));
    EXPECT_GE(shown, Decimal(1150));
    EXPECT_LE(shown, Decimal(6150));
    for (const auto& cell : Counter().countList) {
        if (cell->currentValue < 0 && cell->currentText.Get() == nullptr) continue;  // never rolled
        ASSERT_NE(cell->currentText.Get(), nullptr);
        EXPECT_EQ(cell->currentText->text, cell->currentValue < 0 ? "" : std::to_string(cell->currentValue));
    }
    EXPECT_EQ(RowText(), "    6150");
}

// The bar as the player sees it: the counter's digits and the sprite row between the mission
// and wheel buttons, and the wheel button's glow pulsing behind it.
TEST_F(MegaJackpotBarTest, TheBottomBarShowsTheCounterTheSpriteRowAndTheWheelGlow) {
    ASSERT_TRUE(StepUntil([] { return !StoredAmount().empty(); })) << log.Text();
    Move(Decimal::Subtract(Decimal(98765432), DecimalOrZero(StoredAmount()))->ToString(), "98765432");
    ASSERT_TRUE(StepUntil([] { return CellTargets() != "        " && Counter().displayAmount == Decimal(98765432); }, 3000));
    StepSeconds(2);

    quill::engine::GameObject* glow = Part("BottomBar/Strip/LuckyWheelGlow");
    ASSERT_TRUE(glow->activeInHierarchy()) << "the wheel button can be clicked, so it glows";
    const float alpha = glow->GetComponent<quill::ui::Image>()->alpha();
    StepSeconds(0.2f);
    EXPECT_NE(glow->GetComponent<quill::ui::Image>()->alpha(), alpha) << "and the glow pulses";

    quill::render::FontLibrary fonts;
    quill::render::Frame frame = quill::render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "lobby_bottom_bar_mega_jackpot");
    // Each sprite cell draws its digit in the sprites' gold, inside the cell.
    for (const auto& cell : Row().textList) {
        SCOPED_TRACE(cell->gameObject()->name());
        ASSERT_TRUE(cell->textImg->gameObject()->activeInHierarchy());
        const quill::ui::Rect rect = cell->textImg->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
        int gold = 0;
        for (float x = rect.min.x + 1; x < rect.max().x; x += 2)
            for (float y = rect.min.y + 1; y < rect.max().y; y += 2)
                if (quill::test::Near(frame.PixelAt({x, y}), 0xFFFFD64D, 12)) ++gold;
        EXPECT_GT(gold, 5);
    }
    // The mega-jackpot box sits in the strip between the mission and wheel buttons.
    const auto box = Part("BottomBar/Strip/MegaJackpot")->GetComponent<quill::ui::RectTransform>()->screenRect();
    EXPECT_GE(box.min.x, Part("BottomBar/Strip/MissionBtn")->GetComponent<quill::ui::RectTransform>()->screenRect().max().x);
    const auto counterBox = Part("BottomBar/Strip/MegaJackpot/Counter")->GetComponent<quill::ui::RectTransform>()->screenRect();
    const auto rowBox = Part("BottomBar/Strip/MegaJackpot/SpriteRow")->GetComponent<quill::ui::RectTransform>()->screenRect();
    EXPECT_LT(counterBox.max().x, rowBox.min.x);
    EXPECT_LT(rowBox.max().x, Part("BottomBar/Strip/LuckyWheelGlow")->GetComponent<quill::ui::RectTransform>()->screenRect().min.x);
}

}  // namespace
}  // namespace Quillamor::Testing
