#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_mission_complete_prefab.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_theme_jackpot_prefab.h"
#include "platform/ui/rich_text.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"
#include "tests/support/stand_in_realtime.h"

namespace Quillamor::Testing {
namespace {

using nlohmann::json;
using Box = UIOverlayBar_NoticeBar_BaseMsgPrefab;
using quill::engine::Ref;
using quill::ui::RectTransform;

constexpr float kJackpotBoxHeight = 170;
constexpr float kMissionBoxHeight = 110;
constexpr int kFramesPerBox = 6;    // 0.1 s
constexpr int kFramesPerRow = 12;   // 0.2 s
constexpr int kFramesOfMove = 30;   // 0.5 s

json Notice(const std::string& type, const std::string& detail1, const std::string& detail2 = "") {
    return {{"msgType", type}, {"detail1", detail1}, {"header", "Golden Quill"}, {"detail2", detail2},
            {"player", {{"playerImg", "1"}, {"nickname", detail1}, {"fbId", "90000011"}, {"currentVipLevelNumber", "3"}}}};
}
json Jackpot() { return Notice("ThemeJackpot", "Lucky <b>Lena</b>", "<color=#ff0000>2,500,000</color>"); }
json Mission(const std::string& name = "Spin 50 times") { return Notice("MISSION", name); }

// Notices pushed by the stand-in over the realtime channel to the signed-in lobby, shown by the
// overlay bar's notice bar.
class NoticeBar : public OverlayBarTest {
protected:
    quill::test::StandInRealtime realtime{server};

    NoticeBar() { liveRealtime = true; }

    void SetUp() override {
        OverlayBarTest::SetUp();
        ASSERT_TRUE(StepUntil([this] { return realtime.Clients() > 0; }, 600)) << log.Text();
    }

    static UIOverlayBar_NoticeBar& Notices() { return *Bar()->NoticeBar(); }
    static std::vector<Ref<RectTransform>> Shown() { return Notices().messagesList; }
    static size_t Count() { return Notices().messagesList.size(); }
    static float Y(const Ref<RectTransform>& box) { return box->anchoredPosition.y; }
    static float X(const Ref<RectTransform>& box) { return box->anchoredPosition.x; }
    static size_t BoxObjects() { return Part("NoticeBar/NoticeBoxes")->children().size(); }

    // Steps until `count` boxes are listed; the frame each one appeared in, counted from now.
    std::vector<int> FramesUntilShown(size_t count) {
        std::vector<int> frames;
        for (int frame = 0; frame < 600 && frames.size() < count; ++frame) {
            while (frames.size() < Count()) frames.push_back(frame);
            Step();
        }
        EXPECT_EQ(frames.size(), count) << log.Text();
        return frames;
    }
    // Steps until fewer than `count` boxes are listed; false when that never comes.
    bool StepUntilFewerThan(size_t count) { return StepUntil([count] { return Count() < count; }, 900); }
};

// A theme-jackpot notice typed in mixed case and a mission one in capitals: two boxes 0.1 s
// apart, the second below the first. The winner's name and the amount show as typed, and the
// winner's face is asked for on an icon that takes no taps; each box slides in by its width.
TEST_F(NoticeBar, TwoNoticesShowTwoBoxesATenthApartTheSecondBelowTheFirst) {
    realtime.PushNotices(json::array({Jackpot(), Mission()}));
    const std::vector<int> frames = FramesUntilShown(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[1] - frames[0], kFramesPerBox, 1);
    const auto boxes = Shown();
    EXPECT_FLOAT_EQ(Y(boxes[0]), 0);
    EXPECT_FLOAT_EQ(Y(boxes[1]), -kJackpotBoxHeight);

    auto* jackpot = boxes[0]->GetComponent<UIOverlayBar_NoticeBar_ThemeJackpotPrefab>();
    ASSERT_NE(jackpot, nullptr);
    EXPECT_EQ(jackpot->_nameTxt->text, "Lucky <b>Lena</b>");
    EXPECT_FALSE(jackpot->_nameTxt->richText);
    EXPECT_EQ(jackpot->_amountTxt->text, quill::ui::EscapeRichText("<color=#ff0000>2,500,000</color>"));
    ASSERT_TRUE(jackpot->icon);
    EXPECT_EQ(jackpot->icon->Mode(), Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly);
    EXPECT_FALSE(jackpot->icon->CanClick());
    EXPECT_EQ(jackpot->icon->ShownFacebookId(), "90000011");
    EXPECT_EQ(jackpot->icon->FDData()->currentVipLevelNumber, "3");
    auto* mission = boxes[1]->GetComponent<UIOverlayBar_NoticeBar_MissionCompletePrefab>();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->_missionNameTxt->text, "Spin 50 times");

    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(X(boxes[0]), -boxes[0]->rect().width());
    EXPECT_FLOAT_EQ(X(boxes[1]), -boxes[1]->rect().width());
    EXPECT_FALSE(jackpot->isClosing);
}

// Notices of other types show nothing and cost no wait: the two known ones of the list still come
// 0.1 s apart, the first in the frame the list arrives.
TEST_F(NoticeBar, AnUnknownTypeShowsNothingAndCostsNoWait) {
    realtime.PushNotices(json::array({Notice("missionProgress", "Win 1,000,000 coins"), Mission(), Notice("weeklyJackpot", "x"), Jackpot()}));
    int arrived = -1;
    int first = -1;
    for (int frame = 0; frame < 600 && first < 0; ++frame) {
        if (arrived < 0 && log.Contains("Show Message: {msgType: missionProgress")) arrived = frame;
        if (Count() > 0) first = frame;
        Step();
    }
    EXPECT_EQ(first, arrived) << log.Text();
    const std::vector<int> frames = FramesUntilShown(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[1] - frames[0], kFramesPerBox, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(BoxObjects(), 2u);
}

// When the top box leaves, the two below move up one after the other, 0.2 s apart, each in 0.5 s;
// the box that left is gone the frame after its callback.
TEST_F(NoticeBar, ThreeBoxesRestackOneAfterTheOtherWhenTheTopOneLeaves) {
    realtime.PushNotices(json::array({Jackpot()}));
    ASSERT_TRUE(StepUntil([] { return Count() == 1; }));
    const Ref<RectTransform> top = Shown()[0];
    StepSeconds(3);
    realtime.PushNotices(json::array({Mission("One"), Mission("Two")}));
    ASSERT_TRUE(StepUntil([] { return Count() == 3; }));
    const auto boxes = Shown();
    EXPECT_FLOAT_EQ(Y(boxes[2]), -kJackpotBoxHeight - kMissionBoxHeight);

    ASSERT_TRUE(StepUntilFewerThan(3)) << log.Text();
    EXPECT_FALSE(top) << "destroyed in the frame it told the bar";
    int moved[2] = {-1, -1};
    int settled = -1;
    for (int frame = 1; frame < 120; ++frame) {
        for (int i = 0; i < 2; ++i)
            if (moved[i] < 0 && Y(boxes[i + 1]) != (i == 0 ? -kJackpotBoxHeight : -kJackpotBoxHeight - kMissionBoxHeight)) moved[i] = frame;
        if (settled < 0 && Y(boxes[1]) == 0) settled = frame;
        Step();
    }
    ASSERT_GE(moved[0], 0);
    EXPECT_NEAR(moved[1] - moved[0], kFramesPerRow, 1);
    EXPECT_NEAR(settled - moved[0], kFramesOfMove, 2);
    EXPECT_FLOAT_EQ(Y(boxes[2]), -kMissionBoxHeight);
}

// A box that is already sliding out when the one above it leaves keeps its row and its space; the
// box below it moves up by the leaving box's height only, and by its own once it has gone too.
TEST_F(NoticeBar, ABoxClosingDuringARestackKeepsItsPlaceAndItsSpace) {
    realtime.PushNotices(json::array({Jackpot()}));
    ASSERT_TRUE(StepUntil([] { return Count() == 1; }));
    StepSeconds(0.8f);
    realtime.PushNotices(json::array({Mission("Closing")}));
    ASSERT_TRUE(StepUntil([] { return Count() == 2; }));
    StepSeconds(2.2f);
    realtime.PushNotices(json::array({Mission("Staying")}));
    ASSERT_TRUE(StepUntil([] { return Count() == 3; }));
    const auto boxes = Shown();

    ASSERT_TRUE(StepUntilFewerThan(3)) << log.Text();
    EXPECT_TRUE(boxes[1]->GetComponent<Box>()->isClosing);
    float closingY = 0;
    float belowY = 0;
    for (int frame = 0; frame < 120 && Count() == 2; ++frame) {
        closingY = Y(boxes[1]);
        belowY = Y(boxes[2]);
        EXPECT_FLOAT_EQ(closingY, -kJackpotBoxHeight) << "never moved, frame " << frame;
        Step();
    }
    ASSERT_EQ(Count(), 1u);
    EXPECT_FLOAT_EQ(belowY, -kMissionBoxHeight) << "the closing box's space kept";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Y(boxes[2]), 0);
}

// Two lists at once share the column: every box lies below the one listed before it, none
// overlapping; each box goes once it has told the bar, until none is left.
TEST_F(NoticeBar, TwoListsAtOnceStackInOneColumnAndEveryBoxGoesAfterItsCallback) {
    realtime.PushNotices(json::array({Jackpot(), Mission("A")}));
    realtime.PushNotices(json::array({Mission("B"), Jackpot()}));
    ASSERT_TRUE(StepUntil([] { return Count() == 4; })) << log.Text();
    const auto boxes = Shown();
    float y = 0;
    for (const auto& box : boxes) {
        EXPECT_FLOAT_EQ(Y(box), y);
        y -= box->rect().height();
    }
    ASSERT_TRUE(StepUntil([] { return Count() == 0; }, 900)) << log.Text();
    Step();
    EXPECT_EQ(BoxObjects(), 0u);
    for (const auto& box : boxes) EXPECT_FALSE(box);
}

}  // namespace
}  // namespace Quillamor::Testing
