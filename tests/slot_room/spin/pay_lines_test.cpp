#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "core/bundles/asset_bundle_mgr.h"
#include "platform/engine/game_object.h"
#include "tests/slot_room/spin/pay_lines_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;  // (reel, row)

// Plain symbols everywhere: any line the reply names wins on its own say.
const Reels kPlain = {{"5", "5", "5"}, {"5", "5", "5"}, {"5", "5", "5"}, {"1", "2", "3"}, {"4", "6", "7"}};
// A wild on B2, which lines 1 and 4 both cross.
const Reels kWildOnB2 = {{"1", "5", "2"}, {"3", "W1", "4"}, {"6", "5", "1"}, {"2", "5", "3"}, {"4", "5", "6"}};

constexpr float kFrame = 1.0f / 60;

Cells Positions(const std::vector<Quillamor::PayLines::WinCellPos>& cells) {
    Cells out;
    for (const auto& cell : cells) out.emplace_back(cell._reelIndex, cell._reelSlotIndex);
    return out;
}

const quill::engine::Template& DrawingTemplate() { return *Quillamor::Mgrs::AssetBundleMgr::instance()->_gameConfig->_payLinePrefab; }

// The height slot (0 to 4) a drawn line was put at, from its first segment's rise over the left edge.
int SlotOf(const PayLinePrefab& line, int startRow) {
    const auto& reels = *SlotMachineMgr::instance()->_slotMachineHandler.Get();
    const float edge = reels._slotRefStartingPoints[static_cast<size_t>(startRow)]->position().y;
    const float rise = line._lineRenderers[0]->positions[0].y - edge;
    return static_cast<int>(std::lround((rise + 70.0f) / 30.0f));
}

// How many lines of each starting row sit at each height slot.
std::map<int, std::array<int, 5>> Heights(const SlotMachineMgr_SlotMachinePayLineHandler& drawn, const PayLineContainerConfig& table) {
    std::map<int, std::array<int, 5>> heights;
    for (size_t i = 0; i < table._payLineConfigs.size(); ++i) {
        const int row = static_cast<int>(table._payLineConfigs[i]._paylines[0]);
        ++heights[row][static_cast<size_t>(SlotOf(*drawn._paylinePrefabInstances[i].Get(), row))];
    }
    return heights;
}

// Every line is drawn once, hidden, through the left edge of its first row, its five cells and
// the right edge of its last row, all raised by its height slot; a row's lines fill the slots a
// fifth of them at a time and the rest go to the top slot. Without a template nothing is drawn.
TEST_F(PayLinesTest, LinesAreDrawnOnceSpreadOverTheirRowsHeights) {
    ASSERT_EQ(Lines()._paylinePrefabInstances.size(), 50u);
    EXPECT_TRUE(ShownLines().empty());
    const auto& reels = *Mgr()._slotMachineHandler.Get();
    const PayLinePrefab& line4 = Line(4);  // A1 B2 C3 B4 A5
    ASSERT_EQ(line4._lineRenderers.size(), 6u);
    const float lift = static_cast<float>(SlotOf(line4, 0)) * 30 - 70;
    std::vector<quill::engine::Vec3> through{reels._slotRefStartingPoints[0]->position()};
    for (int cell : {0, 4, 8, 10, 12}) through.push_back(reels._slotRefPoints[static_cast<size_t>(cell)]->position());
    through.push_back(reels._slotRefEndingPoints[0]->position());
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto& ends = line4._lineRenderers[k]->positions;
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_FLOAT_EQ(ends[0].x, through[k].x);
        EXPECT_FLOAT_EQ(ends[0].y, through[k].y + lift);
        EXPECT_FLOAT_EQ(ends[1].x, through[k + 1].x);
        EXPECT_FLOAT_EQ(ends[1].y, through[k + 1].y + lift);
    }
    using Row = std::array<int, 5>;
    const auto standard = Heights(Lines(), Lines().Table());
    EXPECT_EQ(standard.at(0), (Row{3, 3, 3, 3, 3}));
    EXPECT_EQ(standard.at(1), (Row{3, 3, 3, 3, 7}));
    EXPECT_EQ(standard.at(2), (Row{3, 3, 3, 3, 4}));

    auto middle = std::make_shared<PayLineContainerConfig>();
    const PayLineConfig line1 = middle->_payLineConfigs[0];
    middle->_payLineConfigs.assign(10, line1);  // ten lines from B1
    auto* other = world.CreateObject("OtherLines")->AddComponent<SlotMachineMgr_SlotMachinePayLineHandler>();
    other->PreparePayLineInstances(middle, &DrawingTemplate());
    EXPECT_EQ(Heights(*other, *middle).at(1), (Row{2, 2, 2, 2, 2}));

    auto* undrawn = world.CreateObject("UndrawnLines")->AddComponent<SlotMachineMgr_SlotMachinePayLineHandler>();
    undrawn->PreparePayLineInstances(middle, nullptr);
    EXPECT_TRUE(undrawn->_paylinePrefabInstances.empty());
    EXPECT_EQ(&undrawn->Table(), middle.get()) << "the table still names the win cells";
    EXPECT_TRUE(log.Contains("The game configuration has no pay-line template; no pay line is drawn")) << log.Text();
}

// A spin the stand-in server deals shows the lines its reply names as won, all together first.
TEST_F(PayLinesTest, AServerSpinShowsTheLinesItsReplyNames) {
    server.OrderSpinReels({{"5", "1", "2"}, {"5", "3", "4"}, {"5", "6", "1"}, {"2", "3", "4"}, {"6", "1", "2"}});
    ASSERT_TRUE(Handler().BetAndSpin()) << log.Text();
    ASSERT_TRUE(StepUntil([] { return Show()._isShownWinPayLineAnim; }, 60 * 10)) << log.Text();
    RunFor(0.1f);
    std::vector<int> won;
    for (const WinLine& win : results->_curSlotGameInfo->winPayLine) won.push_back(std::stoi(win.line_id));
    std::sort(won.begin(), won.end());
    ASSERT_FALSE(won.empty());
    EXPECT_EQ(ShownLines(), won);
}

// Three win lines: all three pulse for 1.5 s, then after 1.4 s line 1 alone for 1.5 s, 0.7 s,
// line 2, 0.7 s, line 3, 0.7 s, all again. Each clock runs out on the first frame that takes it to
// 0 or below and the next phase starts on the frame after the gap's, so a phase lasts its nominal
// frames and up to three more, never fewer.
TEST_F(PayLinesTest, CycleOfThreeLinesKeepsItsTimingsFrameByFrame) {
    ASSERT_TRUE(Land(Result(kPlain, {{"5", "1", "3"}, {"5", "2", "3"}, {"5", "3", "3"}}))) << log.Text();
    std::vector<std::pair<int, int>> phases;  // (frame, index shown alone or -1)
    std::map<int, std::vector<int>> shownAt;  // frame -> lines shown
    float alphaAt18 = -1;
    int last = Show()._lastWinPayLineArrayIndex;
    for (int frame = 0; frame < 60 * 13; ++frame) {
        Step();
        if (Show()._lastWinPayLineArrayIndex != last) {
            last = Show()._lastWinPayLineArrayIndex;
            phases.emplace_back(frame, last);
        }
        shownAt[frame] = ShownLines();
        if (!phases.empty() && frame - phases.front().first == 18) alphaAt18 = Line(2)._lineRenderers[3]->tint.a;
    }
    ASSERT_GE(phases.size(), 6u);
    const int start = phases.front().first;
    // Each phase: the index it shows and how long the phase before it lasted, in frames.
    const std::vector<std::pair<int, int>> expected = {{-1, 0}, {0, 174}, {1, 132}, {2, 132}, {-1, 132}, {0, 174}};
    EXPECT_EQ(phases[0].second, -1);
    for (size_t i = 1; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(phases[i].second, expected[i].first);
        const int lasted = phases[i].first - phases[i - 1].first;
        EXPECT_GE(lasted, expected[i].second);
        EXPECT_LE(lasted, expected[i].second + 3);
    }
    EXPECT_NEAR(alphaAt18, 0.5f, 0.05f) << "0.3 s into a 0.6 s fade-in";
    EXPECT_EQ(shownAt[start + 30], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(shownAt[phases[1].first + 30], (std::vector<int>{1}));
    EXPECT_EQ(shownAt[phases[2].first + 60], (std::vector<int>{2}));
    EXPECT_EQ(shownAt[phases[3].first + 60], (std::vector<int>{3}));
    EXPECT_EQ(shownAt[phases[4].first + 30], (std::vector<int>{1, 2, 3}));
}

// One win line: the all-lines phase does not reset it, so the stop asked just before holds and it
// goes after one fade in and out (1.2 s); alone it is reset and shows its full 1.5 s. The next
// spin's all-lines phase shows it for the same 1.2 s, though the last spin left it hidden half-way
// through its pulse.
TEST_F(PayLinesTest, OneLineGoesEarlyInTheAllLinesPhaseAndShowsFullyAlone) {
    for (int spin = 0; spin < 2; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(Land(Result(kPlain, {{"5", "7", "3"}}))) << log.Text();
        std::vector<bool> shown;
        int aloneFrom = -1;
        for (int frame = 0; frame < 60 * 6; ++frame) {
            Step();
            shown.push_back(Shown(7));
            if (aloneFrom < 0 && Show()._lastWinPayLineArrayIndex == 0) aloneFrom = frame;
        }
        const auto first = std::find(shown.begin(), shown.end(), true);
        ASSERT_NE(first, shown.end());
        ASSERT_GT(aloneFrom, 0);
        EXPECT_NEAR(std::find(first, shown.end(), false) - first, 72, 2) << "gone after 1.2 s";
        EXPECT_EQ(std::count(shown.begin() + aloneFrom, shown.begin() + aloneFrom + 90, true), 90) << "alone for 1.5 s";
        EXPECT_FALSE(shown.back()) << "gone again before the next phase";
    }
}

// Colours are handed out in turn across spins: three lines take the first three, the next spin's
// two the next two, the third spin's two the last and the first again.
TEST_F(PayLinesTest, ColoursCarryOverFromSpinToSpin) {
    const auto& palette = Mgr()._payLineColoringHandler->_winPlayLineColor;
    ASSERT_EQ(palette.size(), 6u);
    const std::vector<std::vector<std::pair<std::string, size_t>>> spins = {
        {{"1", 0}, {"2", 1}, {"3", 2}}, {{"4", 3}, {"5", 4}}, {{"6", 5}, {"1", 0}}};
    for (const auto& spin : spins) {
        std::vector<WinLine> wins;
        for (const auto& [line, colour] : spin) wins.push_back({"5", line, "3"});
        ASSERT_TRUE(Land(Result(kPlain, wins))) << log.Text();
        RunFor(0.2f);
        for (const auto& [line, colour] : spin) {
            SCOPED_TRACE("line " + line);
            EXPECT_EQ(Line(std::stoi(line))._lineColor, palette[colour]);
            EXPECT_EQ(Line(std::stoi(line))._lineRenderers[0]->tint.r, palette[colour].r) << "drawn in it";
        }
    }
    EXPECT_EQ(Mgr()._payLineColoringHandler->colorIndex, 1);
}

// A line's wild and blinking cells are its first `odds` cells, wilds by a "w" in the name (any
// case), every other symbol blinks.
TEST_F(PayLinesTest, WildAndBlinkingCellsOfEachLine) {
    ASSERT_TRUE(Land(Result(kWildOnB2, {{"5", "1", "3"}, {"1", "4", "5"}, {"5", "11", "2"}, {"1", "2", "0"}}))) << log.Text();
    struct Case {
        int line;
        Cells wilds;
        Cells blinking;
    };
    const std::vector<Case> cases = {
        {1, {{1, 1}}, {{0, 1}, {2, 1}}},                          // B1 B2 B3 of B1..B5
        {4, {{1, 1}}, {{0, 0}, {2, 2}, {3, 1}, {4, 0}}},          // A1 B2 C3 B4 A5, all five
        {11, {}, {{0, 1}, {1, 2}}},                               // B1 C2 of B1 C2 B3 C4 B5
        {2, {}, {}},                                              // no cell takes part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Positions(Wilds()._winLineInfoDict.at(c.line)), c.wilds);
        EXPECT_EQ(Positions(Blinks()._curWinLineInfoDict.at(c.line)), c.blinking);
    }
}

// The wild on two winning lines is animated twice over in the all-lines phase and once when its
// line shows alone; the wild sound plays once a spin, at the first all-lines phase, and a line
// shown alone blinks its other cells every 0.5 s.
TEST_F(PayLinesTest, WildsAnimateAndSoundOnceASpinAndALinesCellsBlink) {
    ASSERT_TRUE(Land(Result(kWildOnB2, {{"5", "1", "3"}, {"1", "4", "5"}}))) << log.Text();
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == -1; }, 5));
    auto* animator = Wilds()._frameAnimator.Get();
    EXPECT_EQ(animator->_imgs.size(), 2u);
    EXPECT_EQ(animator->_imgs[0].Get(), animator->_imgs[1].Get());
    EXPECT_EQ(WildSounds(), 1u);

    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == 0; }, 60 * 4));
    EXPECT_EQ(animator->_imgs.size(), 1u);
    SlotMachine_Slot* b1 = Quillamor::PayLines::CellSymbol({0, 1});
    SlotMachine_Slot* b3 = Quillamor::PayLines::CellSymbol({2, 1});
    EXPECT_TRUE(b1->gameObject()->activeSelf());
    RunFor(0.55f);
    EXPECT_FALSE(b1->gameObject()->activeSelf());
    EXPECT_FALSE(b3->gameObject()->activeSelf());
    RunFor(0.5f);
    EXPECT_TRUE(b1->gameObject()->activeSelf());

    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == -1; }, 60 * 8));
    EXPECT_EQ(WildSounds(), 1u) << "not again in the spin's next all-lines phase";
    ASSERT_TRUE(Land(Result(kWildOnB2, {{"5", "1", "3"}}))) << log.Text();
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == -1; }, 5));
    EXPECT_EQ(WildSounds(), 2u) << "the next spin plays it again";
}

// A win-line id outside the table is logged and skipped: no wild or blinking cells, no colour, no
// line; the other lines of the reply cycle as usual.
TEST_F(PayLinesTest, LineIdOutsideTheTableIsLoggedAndSkipped) {
    ASSERT_TRUE(Land(Result(kPlain, {{"5", "77", "3"}, {"5", "1", "3"}, {"5", "x", "3"}}))) << log.Text();
    EXPECT_TRUE(log.Contains("The win line '77' is not in the pay-line table; it is skipped")) << log.Text();
    EXPECT_TRUE(log.Contains("The win line 'x' is not in the pay-line table; it is skipped")) << log.Text();
    EXPECT_FALSE(log.Contains("Reel Index is invaid")) << log.Text();
    EXPECT_EQ(Wilds()._winLineInfoDict.count(77), 0u);
    EXPECT_EQ(Blinks()._curWinLineInfoDict.count(77), 0u);
    EXPECT_EQ(Mgr()._payLineColoringHandler->colorIndex, 1) << "one colour taken, for line 1";
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == 1; }, 60 * 8)) << "the cycle reaches line 1";
    RunFor(0.1f);
    EXPECT_EQ(ShownLines(), (std::vector<int>{1}));
}

// Starting the next spin while the all-lines blink is half-way stops it, its passes included:
// every hidden symbol shows again and no symbol of the new spin is hidden by it.
TEST_F(PayLinesTest, NewSpinDuringTheBlinkHidesNoSymbol) {
    ASSERT_TRUE(Land(Result(kPlain, {{"5", "1", "3"}, {"5", "2", "3"}, {"5", "3", "3"}}))) << log.Text();
    ASSERT_TRUE(SettleIdle()) << log.Text();
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == 0; }, 60 * 4));
    ASSERT_TRUE(StepUntil([] { return Show()._lastWinPayLineArrayIndex == -1; }, 60 * 8));
    RunFor(0.1f);  // after the first of the four passes
    SlotMachine_Slot* a1 = Quillamor::PayLines::CellSymbol({0, 0});
    ASSERT_FALSE(a1->gameObject()->activeSelf()) << "hidden by the pass";
    Handler().Spin();
    EXPECT_TRUE(a1->gameObject()->activeSelf());
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        for (SlotMachine* reel : ReelList())
            for (SlotMachine_Slot* symbol : reel->_curSlotContainer) ASSERT_TRUE(symbol->gameObject()->activeSelf()) << "frame " << frame;
    }
    EXPECT_TRUE(ShownLines().empty());
}

}  // namespace
}  // namespace Quillamor::API::Testing
