#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/overlay_bar/event_ui_overlay_bar_piggy_bank_notice.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "tests/lobby/overlay_bar/top_bar_widgets_fixture.h"

namespace Quillamor::Testing {
namespace {

constexpr const char* kBubble = "TopBar/Strip/PiggyNotice/Bubble";
constexpr const char* kFullBank = "5000000";  // the stand-in's piggy-bank capacity

class PiggyBankNoticeTest : public TopBarWidgetsTest {
protected:
    static EventUIOverlayBarPiggyBankNotice& Notice() { return *TopBar().piggyBankNotice.Get(); }
    static bool BubbleShown() { return Part(kBubble)->activeInHierarchy(); }
    static bool FullShown() { return Part(std::string(kBubble) + "/Full")->activeInHierarchy(); }

    // The player's savings on the server, then the player record read again (the top bar's
    // refresh feeds the notice).
    void SetSavings(const std::string& amount) {
        ChangePlayer({.piggyBankAmt = amount});
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerInfo>();
    }
    // Shown 10 s, then closing for half a second.
    void WaitClosed() {
        ASSERT_TRUE(StepUntil([] { return !Notice().isOpenning; }, 60 * 12)) << log.Text();
        EXPECT_FALSE(BubbleShown());
    }
};

TEST_F(PiggyBankNoticeTest, ShowsWhenTheFillPassesAStepFromHalfOn) {
    struct Case {
        float from, to;
        bool shows, full;
    };
    const std::vector<Case> cases{
        {0.42f, 0.48f, false, false}, {0.48f, 0.52f, false, false}, {0.52f, 0.56f, true, false},
        {0.64f, 0.66f, true, false},  {0.66f, 0.69f, false, false}, {1.2f, 1.2f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Notice().curProgress = c.from;
        Notice().showNotice(c.to);
        Step();
        EXPECT_EQ(Notice().isOpenning, c.shows);
        EXPECT_EQ(BubbleShown(), c.shows);
        EXPECT_EQ(FullShown(), c.full);
        if (c.shows) WaitClosed();
        Notice().afterFullTimer = -1;
    }
}

TEST_F(PiggyBankNoticeTest, AFullBankShowsThePictureAndAgainAfterTenMinutes) {
    SetSavings(kFullBank);
    ASSERT_TRUE(Notice().isOpenning);
    EXPECT_TRUE(FullShown());
    StepSeconds(1);
    Shot("piggy_bank_notice_full");
    // A refresh while it shows only stores the fill.
    SetSavings("2500000");
    EXPECT_FLOAT_EQ(Notice().curProgress, 0.5f);
    EXPECT_TRUE(FullShown());
    WaitClosed();
    SetSavings(kFullBank);
    WaitClosed();
    // The repeat timer counts frame time from the first showing: 600 s later it asks again.
    ASSERT_TRUE(StepUntil([] { return Notice().isOpenning; }, 60 * 620)) << log.Text();
    EXPECT_TRUE(FullShown());
    EXPECT_NEAR(Notice().afterFullTimer, 0, 0.1f);
}

TEST_F(PiggyBankNoticeTest, ATapOpensThePiggyBank) {
    SetSavings("2800000");
    ASSERT_TRUE(Notice().isOpenning);
    EXPECT_FALSE(FullShown());
    StepSeconds(0.6f);
    Shot("piggy_bank_notice_step");
    server.ClearRequests();
    ASSERT_TRUE(Tap(kBubble));
    ASSERT_TRUE(StepUntil([] { return CurrentPopupType() == "UIPopupPiggyBank"; })) << CurrentPopupType() << log.Text();
    EXPECT_EQ(server.Requests("/tomcat/slot/api/game/android/piggy_bank/").size(), 1u);
    WaitClosed();
}

}  // namespace
}  // namespace Quillamor::Testing
