#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/inbox/event_ui_popup_mission_claim_btn.h"
#include "features/inbox/event_ui_popup_mission_switch_tab_btn.h"
#include "features/inbox/ui_popup_mission.h"
#include "features/inbox/ui_popup_mission_mission_prefab.h"
#include "core/tasks/task_mgr.h"
#include "core/tasks/task_queue.h"
#include "platform/engine/game_object.h"
#include "platform/ui/tap.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/state/player_mgr.h"
#include "tests/features/inbox/inbox_scene.h"
#include "tests/support/stand_in_server.h"

namespace Quillamor::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;
using Quillamor::UIs::UIPopupMission;
using Quillamor::UIs::UIPopupMission_MissionPrefab;
using Tab = UIPopupMission::MissionPopupTab;
using PopUpUIType = Quillamor::Mgrs::PopUpUIType;

constexpr const char* kMissionPath = "slot/api/player/mission/";
constexpr const char* kClaimableMain = "slot/api/player/gift/m-m1/redeem/";
constexpr const char* kPlayerInfoPath = "slot/api/player/";

// The seed: main missions "Reach level 10" (done, not claimable), "Reach level 7" (claimable,
// gift m-m1) and "Win 1,000 spins" (350 of 1000); daily "Spin 50 times" (claimable, m-d1) and
// "Win 3 bonus games".
class MissionPopupTest : public InboxSceneTest {
protected:
    UIPopupMission* popup = nullptr;

    void OpenMissions() {
        popup = Open<UIPopupMission>(PopUpUIType::Mission);
        ASSERT_NE(popup, nullptr) << log.Text();
        Step(10);  // past the tab's tenth of a second; the switch buttons take taps
    }
    static bool Shown(const quill::engine::Ref<UIPopupMission_MissionPrefab>& row, const char* part) {
        return row->gameObject()->Find(part)->activeSelf();
    }
    quill::ui::Button* ClaimOf(const quill::engine::Ref<UIPopupMission_MissionPrefab>& row) {
        return row->_claimBtn->gameObject()->GetComponent<quill::ui::Button>();
    }
    bool TapTab(const char* tab) {
        return Tap(*popup->gameObject()->Find(std::string("Window/TabButtons/") + tab)->GetComponent<Quillamor::Events::EventUIPopupMissionSwitchTabBtn>());
    }
    bool PanelShown(const char* tab) { return popup->gameObject()->Find(std::string("Window/Tabs/") + tab)->activeSelf(); }
};

TEST_F(MissionPopupTest, RowsShowTheStoredMissionsAndTheFirstTabATenthOfASecondAfterEntering) {
    popup = Open<UIPopupMission>(PopUpUIType::Mission);
    ASSERT_NE(popup, nullptr) << log.Text();
    ASSERT_EQ(popup->MissionRows().size(), 3u);
    ASSERT_EQ(popup->DailyMissionRows().size(), 2u);
    Step(10);
    EXPECT_TRUE(PanelShown("Mission"));
    EXPECT_FALSE(PanelShown("DailyMission"));
    EXPECT_EQ(popup->CurrentTab(), Tab::Mission);

    const auto& claimable = popup->MissionRows()[1];
    EXPECT_EQ(claimable->_missionNameTxt->text, "Reach level 7");
    EXPECT_EQ(claimable->_bonusTxt->text, "BONUS 5,000 | VP 20");
    EXPECT_TRUE(Shown(claimable, "Claim"));
    EXPECT_FALSE(Shown(claimable, "ProgressBar"));
    const auto& running = popup->MissionRows()[2];
    EXPECT_EQ(running->_bonusTxt->text, "VP 20");
    EXPECT_FALSE(Shown(running, "Claim"));
    EXPECT_TRUE(Shown(running, "ProgressBar"));
    EXPECT_EQ(running->_progressTxt->text, "350/1000");
    EXPECT_FLOAT_EQ(running->_progressBarImg->fillAmount(), 0.35f);
    EXPECT_EQ(popup->DailyMissionRows()[0]->_missionNameTxt->text, "Spin 50 times");
    // The rows are copies of the template under their tab's parent.
    EXPECT_EQ(running->gameObject()->parent(), popup->_missionParent.Get());
    EXPECT_EQ(popup->DailyMissionRows()[0]->gameObject()->parent(), popup->_dailyMissionParent.Get());

    ASSERT_TRUE(TapTab("DailyMission"));
    EXPECT_FALSE(PanelShown("Mission"));
    EXPECT_TRUE(PanelShown("DailyMission"));
    EXPECT_EQ(popup->CurrentTab(), Tab::DailyMission);
}

// "true" and "false" are read in any letter case; any other text shows the progress bar.
TEST_F(MissionPopupTest, TheClaimButtonShowsForClaimBtnTrueInAnyLetterCase) {
    struct Case {
        const char* claimBtn;
        bool claimable;
    };
    const Case cases[] = {{"true", true}, {"TRUE", true}, {"True", true}, {"false", false}, {"FALSE", false},
                          {"yes", false}, {"", false}, {"1", false}};
    std::string main;
    for (const Case& c : cases)
        main += std::string(main.empty() ? "" : ",") + R"({"name":"m","amount":"1","achieveAmount":"2","claimBtn":")" + c.claimBtn +
                R"(","playerGiftId":"g"})";
    server.InjectFault(Fault{.kind = FaultKind::Body, .path = "/tomcat/" + std::string(kMissionPath),
                             .body = R"({"success":"true","daily":[],"main":[)" + main + "]}"});
    using namespace Quillamor::Task;
    TaskQueue* fetch = TaskQueue::CreateTaskQueue("Fetch");
    fetch->AddtoQueue(TaskUC_APIGetPlayerMission::CreateSequentialTask("Get Player Mission"), {}, -1);
    TaskMgr::instance()->CreateSequentialTask(fetch);
    ASSERT_TRUE(FlowsDone());

    OpenMissions();
    ASSERT_EQ(popup->MissionRows().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].claimBtn);
        EXPECT_EQ(Shown(popup->MissionRows()[i], "Claim"), cases[i].claimable);
        EXPECT_EQ(Shown(popup->MissionRows()[i], "ProgressBar"), !cases[i].claimable);
    }
}

// A second tap while the claim runs reaches no button, so the gift is redeemed once; the row
// goes once the missions have been fetched again, and the other rows stay as they were built.
TEST_F(MissionPopupTest, AClaimOnTheTabShownRedeemsOnceAndRemovesItsRowAfterTheMissionRefresh) {
    OpenMissions();
    const quill::engine::Ref<UIPopupMission_MissionPrefab> row = popup->MissionRows()[1];
    quill::ui::Button* claim = ClaimOf(row);
    ASSERT_TRUE(Tap(*claim));
    EXPECT_FALSE(claim->interactable);
    EXPECT_FALSE(quill::ui::Tap(*claim));
    ASSERT_TRUE(StepUntil([&] { return !Requests(kClaimableMain).empty(); }));
    EXPECT_EQ(popup->MissionRows().size(), 3u);  // not before the refresh

    ASSERT_TRUE(FlowsDone());
    Step(2);
    EXPECT_EQ(Requests(kClaimableMain).size(), 1u);
    ASSERT_EQ(Requests(kMissionPath).size(), 1u);
    EXPECT_EQ(SentOf({kClaimableMain, kPlayerInfoPath, kMissionPath}),
              (std::vector<std::string>{kClaimableMain, kPlayerInfoPath, kMissionPath}));
    EXPECT_FALSE(row);
    ASSERT_EQ(popup->MissionRows().size(), 2u);
    EXPECT_EQ(popup->MissionRows()[1]->_missionNameTxt->text, "Win 1,000 spins");
    // The server has taken the claim: the refreshed store no longer offers it.
    const auto& stored = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerMissionHandler)->_playerMission;
    EXPECT_EQ(stored->main.at(1).claimBtn, "false");
}

// A main mission claimed while the daily tab shows keeps its row; its button stays off, so the
// redeemed gift cannot be claimed again.
TEST_F(MissionPopupTest, AClaimFollowedByATabSwitchLeavesTheClaimedRowWithItsButtonOff) {
    OpenMissions();
    const quill::engine::Ref<UIPopupMission_MissionPrefab> row = popup->MissionRows()[1];
    ASSERT_TRUE(Tap(*ClaimOf(row)));
    ASSERT_TRUE(TapTab("DailyMission"));
    ASSERT_TRUE(FlowsDone());
    Step(2);
    ASSERT_TRUE(row);
    EXPECT_EQ(popup->MissionRows().size(), 3u);
    EXPECT_EQ(popup->DailyMissionRows().size(), 2u);
    EXPECT_FALSE(ClaimOf(row)->interactable);
    EXPECT_FALSE(row->_claimBtn->CanClick());
    EXPECT_EQ(Requests(kClaimableMain).size(), 1u);

    // The daily claim on the tab now shown goes as any other.
    const quill::engine::Ref<UIPopupMission_MissionPrefab> daily = popup->DailyMissionRows()[0];
    ASSERT_TRUE(Tap(*ClaimOf(daily)));
    ASSERT_TRUE(FlowsDone());
    Step(2);
    EXPECT_FALSE(daily);
    EXPECT_EQ(popup->DailyMissionRows().size(), 1u);
}

// The refused redeem aborts the queue before the refreshes; the row stays and its button takes
// the next tap, which sends the next redeem.
TEST_F(MissionPopupTest, ARefusedRedeemMakesTheClaimButtonUsableAgain) {
    OpenMissions();
    server.InjectFault(Fault{.kind = FaultKind::Fail, .path = "/tomcat/" + std::string(kClaimableMain), .times = 2, .code = "500"});
    const quill::engine::Ref<UIPopupMission_MissionPrefab> row = popup->MissionRows()[1];
    quill::ui::Button* claim = ClaimOf(row);
    for (size_t tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(Tap(*claim));
        EXPECT_FALSE(claim->interactable);
        ASSERT_TRUE(FlowsDone());
        Step(2);
        ASSERT_TRUE(row);
        EXPECT_TRUE(claim->interactable);
        EXPECT_TRUE(row->_claimBtn->CanClick());
        EXPECT_EQ(Requests(kClaimableMain).size(), tap);
        EXPECT_TRUE(Requests(kMissionPath).empty());
        EXPECT_TRUE(Requests(kPlayerInfoPath).empty());
    }
    EXPECT_EQ(popup->MissionRows().size(), 3u);
}

}  // namespace
}  // namespace Quillamor::Testing
