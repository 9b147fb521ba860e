#include <string>
#include <vector>

#include "core/popups/ui_popup_error.h"
#include "lobby/overlay_bar/event_ui_overlay_bar_flow_buttons.h"
#include "server/api/api_mgr.h"
#include "server/state/game_mgr.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"
#include "tests/support/alert_buttons.h"

namespace Quillamor::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;

constexpr const char* kInboxPath = "/tomcat/slot/api/player/inbox/";

struct ButtonCase {
    const char* button;   // path under the overlay bar
    const char* popup;    // the popup class that opens
    const char* request;  // the request its flow sends first, or none
};

const ButtonCase kButtons[] = {
    {"TopBar/Strip/BuyBtnHolder/SpecialBuy", "UIPopupStore", nullptr},  // the seeded sale runs
    {"BottomBar/Strip/StoreBtn", "UIPopupStore", nullptr},
    {"BottomBar/Strip/DealBtn", "UIPopupStoreDeal", nullptr},
    {"TopBar/Strip/VipBar/BuyVipBtn", "UIPopupStore", nullptr},
    {"BottomBar/Strip/FriendsBtn", "UIPopupFriend", nullptr},
    {"TopBar/Strip/SettingBtn", "UIPopupProfile", nullptr},
    {"BottomBar/Strip/RankingBtn", "UIPopupRanking", nullptr},
    {"BottomBar/Strip/MissionBtn", "UIPopupMission", "/tomcat/slot/api/player/mission/"},
    {"BottomBar/Strip/LuckyWheelBtn", "UIPopupWheel", kInboxPath},
    {"TopBar/Strip/MailBtn", "UIPopupMailBox", kInboxPath},
    {"TopBar/Strip/PiggyBtn", "UIPopupPiggyBank", "/tomcat/slot/api/game/android/piggy_bank/"},
    {"TopBar/Strip/ProfileBtn", "UIPopupProfile", nullptr},
};

// A tap on each bar button opens its popup, after the request of its flow where it has one.
TEST_F(OverlayBarTest, EachButtonOpensItsPopupAfterItsFlowsRequest) {
    for (const ButtonCase& c : kButtons) {
        SCOPED_TRACE(c.button);
        server.ClearRequests();
        ASSERT_TRUE(Tap(c.button));
        EXPECT_TRUE(StepUntil([] { return Popups().CurrentPopup() != nullptr; })) << log.Text();
        EXPECT_EQ(CurrentPopupType(), c.popup);
        if (c.request != nullptr) { EXPECT_EQ(server.Requests(c.request).size(), 1u); }
        CloseAllPopups();
    }
}

// The flows' queues and their steps, as the task manager keeps them once run.
TEST_F(OverlayBarTest, TheButtonsFlowsRunTheirStepsInOrder) {
    struct Flow {
        const char* button;
        const char* queue;
        std::vector<std::string> steps;
    };
    const Flow flows[] = {
        {"BottomBar/Strip/LuckyWheelBtn", "On Click UIOverlayBar_LobbyBottomBar LuckyWheel Btn", {"Get Player Inbox", "Open UIPopup Task", "callback"}},
        {"TopBar/Strip/MailBtn", "On Click UIOverlayBar MailBox Btn", {"API Get Player Inbox", "Open UIPopup Task"}},
        {"TopBar/Strip/PiggyBtn", "On Click UIOverlayBar Piggy Btn", {"API Get Piggy Bank", "Open UIPopup Task"}},
        {"TopBar/Strip/ProfileBtn", "On Click UIOverlayBar Profile Btn", {"Open UIPopup Task"}},
        {"BottomBar/Strip/MissionBtn", "On Click Mission Btn", {"TaskUC_APIGetPlayerMission", "Open UI Popup"}},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.queue);
        ASSERT_TRUE(Tap(flow.button));
        EXPECT_TRUE(StepUntil([] { return Popups().CurrentPopup() != nullptr; })) << log.Text();
        StepSeconds(0.2f);
        std::vector<quill::engine::GameObject*> found;
        FindNamed(Quillamor::Task::TaskMgr::instance()->gameObject(), flow.queue, found);
        ASSERT_EQ(found.size(), 1u);
        std::vector<std::string> steps;
        for (quill::engine::GameObject* step : found.front()->children()) steps.push_back(step->name());
        EXPECT_EQ(steps, flow.steps);
        CloseAllPopups();
    }
}

// The wheel button takes one tap at a time: locked until its flow has opened the wheel, and
// released too when its inbox request is given up on "Network Lost" (whose Cancel signs the player
// out; signed in again, the button opens the wheel).
TEST_F(OverlayBarTest, TheLuckyWheelButtonIsLockedUntilItsFlowEndsOrIsGivenUp) {
    auto* wheel = Part("BottomBar/Strip/LuckyWheelBtn")->GetComponent<Quillamor::Events::UIOverlayBar::TopBar::EventUIOverlayBarLuckyWheelBtn>();
    ASSERT_NE(wheel, nullptr);
    server.ClearRequests();
    ASSERT_TRUE(Tap("BottomBar/Strip/LuckyWheelBtn"));
    EXPECT_FALSE(wheel->CanClick());
    ASSERT_TRUE(Tap("BottomBar/Strip/LuckyWheelBtn"));  // ignored while locked
    EXPECT_TRUE(StepUntil([] { return CurrentPopupType() == "UIPopupWheel"; })) << log.Text();
    EXPECT_TRUE(StepUntil([&] { return wheel->CanClick(); }));
    EXPECT_EQ(server.Requests(kInboxPath).size(), 1u);
    CloseAllPopups();

    server.InjectFault(Fault{.kind = FaultKind::Fail, .path = kInboxPath, .times = 0, .code = "500", .message = "down"});
    ASSERT_TRUE(Tap("BottomBar/Strip/LuckyWheelBtn"));
    EXPECT_FALSE(wheel->CanClick());
    ASSERT_TRUE(StepUntil([] { return CurrentPopupType() == "UIPopupError"; })) << log.Text();
    StepSeconds(0.1f);
    auto* alert = dynamic_cast<Quillamor::UIs::UIPopupError*>(Popups().CurrentPopup());
    ASSERT_NE(alert, nullptr);
    quill::ui::Button* cancel = quill::testing::AlertButton(*alert, "Cancel");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(quill::ui::Tap(*cancel)) << log.Text();
    EXPECT_TRUE(StepUntil([&] { return wheel->CanClick(); })) << log.Text();
    StepSeconds(0.5f);
    EXPECT_NE(CurrentPopupType(), "UIPopupWheel");
    // Cancel signed the player out: the login screen, the session's tokens forgotten.
    EXPECT_TRUE(StepUntil([] { return Views().currentViewType() == UIViewType::UIMain; })) << log.Text();
    EXPECT_TRUE(Quillamor::Mgrs::APIMgr::instance()->_accessToken.empty());
    server.ClearFaults();
    SignIn();
    ASSERT_TRUE(Tap("BottomBar/Strip/LuckyWheelBtn"));
    EXPECT_TRUE(StepUntil([] { return CurrentPopupType() == "UIPopupWheel"; })) << log.Text();
}

// Each bar opens and closes its own box and closes the other one.
TEST_F(OverlayBarTest, TheBarsOpenTheirInfoBoxesOneAtATime) {
    auto* level = TopBar()._lvProgressBar._infoBox.Get();
    auto* vip = TopBar()._vpProgressBar._infoBox.Get();
    struct Click {
        const char* bar;
        bool levelOpen;
        bool vipOpen;
    };
    const Click clicks[] = {
        {"TopBar/Strip/LvBar", true, false},
        {"TopBar/Strip/LvBar", false, false},
        {"TopBar/Strip/LvBar", true, false},
        {"TopBar/Strip/VipBar", false, true},
        {"TopBar/Strip/VipBar", false, false},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.bar);
        ASSERT_TRUE(Tap(click.bar));
        StepSeconds(0.3f);
        EXPECT_EQ(level->_isOpen, click.levelOpen);
        EXPECT_EQ(vip->_isOpen, click.vipOpen);
        // What the clip shows: an open box at its full size, a closed one shrunk away.
        EXPECT_FLOAT_EQ(level->gameObject()->transform().localScale.x, click.levelOpen ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(vip->gameObject()->transform().localScale.x, click.vipOpen ? 1.0f : 0.0f);
        EXPECT_EQ(level->_infoBoxAnimator->GetCurrentAnimatorStateInfo(0).name, click.levelOpen ? "OnOpen" : "OnClose");
    }
}

// The profile button shows only while the lobby does; the player icon's tap is its tap.
TEST_F(OverlayBarTest, TheProfileButtonShowsOnlyInTheLobbyAndTheIconTapsIt) {
    auto* lobbyFlag = Quillamor::Mgrs::GameMgr::instance()->_switchSceneUpdateHandler.Get();
    quill::engine::GameObject* profile = Part("TopBar/Strip/ProfileBtn");
    EXPECT_TRUE(profile->activeSelf());
    lobbyFlag->SetIsInLobby(false);
    EXPECT_FALSE(profile->activeSelf());
    lobbyFlag->SetIsInLobby(true);
    EXPECT_TRUE(profile->activeSelf());

    UIElement_PlayerIcon* icon = TopBar().icon.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(quill::ui::Tap(*icon->btn_fd.Get())) << log.Text();
    EXPECT_TRUE(StepUntil([] { return Popups().CurrentPopup() != nullptr; })) << log.Text();
    EXPECT_EQ(CurrentPopupType(), "UIPopupProfile");
    EXPECT_NE(log.Text().find("Clicked ProfileBtn button"), std::string::npos);
}

}  // namespace
}  // namespace Quillamor::Testing
