#include <string>
#include <vector>

#include "core/ui/overlay_bar_function_types.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_lv_bar_info_box.h"
#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_vp_bar_info_box.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "tests/lobby/overlay_bar/overlay_bar_fixture.h"

namespace Quillamor::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;

constexpr const char* kPlayerPath = "/tomcat/slot/api/player/";

struct TopBarCase {
    const char* giftChips;
    const char* paidChips;
    const char* unreadMsgAmount;
    const char* piggySaved;
    const char* piggyMax;
    const char* vipExp;
    const char* nextVipLevelExp;
    const char* nextLevelGift;
    // What the bar shows.
    const char* coins;
    bool inboxBadge;
    float piggyFill;
    bool piggyFull;
    const char* vipPoints;
    const char* nextLevelReward;
};

const TopBarCase kTopBarCases[] = {
    {"10.7", "5.6", "0", "50", "0", "500", "0", "0", "16", false, 0, false, "Max", "----"},
    {"1000", "abc", "abc", "600", "400", "120.9", "300", "1500", "1,000", false, 1, true, "120/300", "1,500 coins"},
    {"20", "5", "3", "100", "400", "0", "100", "abc", "25", true, 0.25f, false, "0/100", "----"},
};

std::string PlayerReply(const std::string& playerId, const TopBarCase& c) {
    auto text = [](const char* name, const char* value) { return std::string("\"") + name + "\":\"" + value + "\","; };
    return "{" + text("playerId", playerId.c_str()) + text("nickname", "Bar Tester") + text("currentLevelNumber", "3") +
           text("unreadMsgAmount", c.unreadMsgAmount) + text("playerPiggyBankAmt", c.piggySaved) + text("maxPiggyBankAmt", c.piggyMax) +
           text("vipExp", c.vipExp) + text("nextVipLevelExp", c.nextVipLevelExp) + text("nextLevelGiftAssetAmount", c.nextLevelGift) +
           "\"assets\":[{\"typeCode\":\"CHIP\",\"amount\":\"" + c.giftChips + "\"},{\"typeCode\":\"CHIP\",\"amount\":\"" + c.paidChips +
           "\"},{\"typeCode\":\"VIP_POINT\",\"amount\":\"900\"}],\"success\":\"true\"}";
}

// The player record as the server sends it, refreshed through the request unit: the top bar
// shows each value the way its rule says.
TEST_F(OverlayBarTest, TheTopBarShowsThePlayerRecordsValuesByItsRules) {
    const std::string id = PlayerId();
    for (const TopBarCase& c : kTopBarCases) {
        SCOPED_TRACE(std::string("chips ") + c.giftChips + " + " + c.paidChips);
        server.InjectFault(Fault{.kind = FaultKind::Body, .path = kPlayerPath, .times = 1, .body = PlayerReply(id, c)});
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerInfo>();
        StepSeconds(1.5f);
        UIOverlayBar_LobbyTopBar& bar = TopBar();
        EXPECT_EQ(bar._coinTxt->_countingTxt->text, c.coins);
        EXPECT_EQ(bar._inboxNoticeContainerObj->activeSelf(), c.inboxBadge);
        if (c.inboxBadge) { EXPECT_EQ(bar._inboxNoticeTxt->_countingTxt->text, c.unreadMsgAmount); }
        EXPECT_FLOAT_EQ(bar._piggyBankFillAmountImg->fillAmount(), c.piggyFill);
        EXPECT_EQ(bar._piggyBankFullEffectObj->activeSelf(), c.piggyFull);
        auto* vip = dynamic_cast<UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox*>(bar._vpProgressBar._infoBox.Get());
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->_vpInfoTxt->text, c.vipPoints);
        auto* level = dynamic_cast<UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox*>(bar._lvProgressBar._infoBox.Get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->_nextLvupRewardTxt->text, c.nextLevelReward);
        EXPECT_EQ(bar._playerNameTxt->text, "Bar Tester");
        EXPECT_EQ(bar._lvProgressBar._valueTxt->_countingTxt->text, "3");
    }
    EXPECT_NE(log.Text().find("Set Coins: 16.3, String: 16"), std::string::npos) << log.Text();
}

// The inbox's free wheel spins as the server counts them: the badge follows every refresh and
// the log tells the count before and after.
TEST_F(OverlayBarTest, TheWheelBadgeFollowsTheInboxsFreeWheelsAndLogsEachChange) {
    struct Step {
        int wheels;
        const char* logged;
    };
    const Step steps[] = {{2, "Amount: 0 -> 2"}, {5, "Amount: 2 -> 5"}, {3, "Amount: 5 -> 3"}, {0, "Amount: 3 -> 0"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.logged);
        ChangePlayer({.freeWheels = step.wheels});
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerInbox>();
        StepSeconds(1.2f);
        UIOverlayBar_LobbyBottomBar& bar = BottomBar();
        EXPECT_EQ(bar.currentWheelAmount, step.wheels);
        EXPECT_EQ(bar._wheelNoticeContainerObj->activeSelf(), step.wheels > 0);
        if (step.wheels > 0) { EXPECT_EQ(bar._wheelNoticeTxt->_countingTxt->text, std::to_string(step.wheels)); }
        EXPECT_NE(log.Text().find(std::string("Try to update wheel \n ") + step.logged), std::string::npos) << log.Text();
    }
}

TEST_F(OverlayBarTest, TheMissionBadgeCountsTheClaimableMissions) {
    for (int claimable : {3, 0, 1}) {
        SCOPED_TRACE(claimable);
        ChangePlayer({.claimableMissions = claimable});
        Refresh<Quillamor::Task::TaskUC_APIGetPlayerMission>();
        StepSeconds(1.2f);
        EXPECT_EQ(BottomBar()._missionNoticeContainerObj->activeSelf(), claimable > 0);
        if (claimable > 0) { EXPECT_EQ(BottomBar()._missionNoticeTxt->_countingTxt->text, std::to_string(claimable)); }
    }
}

// Every name the screen manager sends each bar is one it answers; nothing else is.
TEST_F(OverlayBarTest, EachBarAnswersTheNamesOfItsFunctionTypes) {
    using Quillamor::UIs::FunctionTypeName;
    using Top = Quillamor::UIs::UIOverlayBar_LobbyTopBarFunctionType;
    using Bottom = Quillamor::UIs::UIOverlayBar_LobbyBottomBarFunctionType;
    std::vector<std::string> topNames, bottomNames;
    for (int i = 0; i < static_cast<int>(Top::Count); ++i) topNames.push_back("Update" + std::string(FunctionTypeName(static_cast<Top>(i))));
    for (int i = 0; i < static_cast<int>(Bottom::Count); ++i)
        bottomNames.push_back("Update" + std::string(FunctionTypeName(static_cast<Bottom>(i))));
    EXPECT_EQ(topNames, (std::vector<std::string>{"UpdateCoin", "UpdatePlayerName", "UpdateIcon", "UpdateInboxCount", "UpdateLvExp",
                                                  "UpdateVIPExp", "UpdatePiggyBankProgress", "UpdateLvNumber", "UpdateVIPNumber"}));
    for (const std::string& name : topNames) {
        EXPECT_NE(TopBar().Methods()->Find(name), nullptr) << name;
        EXPECT_EQ(BottomBar().Methods()->Find(name), nullptr) << name;
    }
    for (const std::string& name : bottomNames) {
        EXPECT_NE(BottomBar().Methods()->Find(name), nullptr) << name;
        EXPECT_EQ(TopBar().Methods()->Find(name), nullptr) << name;
    }
    EXPECT_EQ(TopBar().Methods()->Find("UpdateCount"), nullptr);
    // The refresh of the unread messages goes through the player record's refresh.
    ChangePlayer({.unreadMessages = 2});
    Refresh<Quillamor::Task::TaskUC_APIGetPlayerInfo>();
    StepSeconds(1.2f);
    EXPECT_TRUE(TopBar()._inboxNoticeContainerObj->activeSelf());
    EXPECT_EQ(TopBar()._inboxNoticeTxt->_countingTxt->text, "2");
    // The icon is made once and reused by later refreshes.
    UIElement_PlayerIcon* icon = TopBar().icon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->gameObject()->parent(), TopBar().iconPos.Get());
    EXPECT_EQ(icon->Mode(), Quillamor::Mgrs::PlayerIconWidget::IconMode::IconOnly);
    EXPECT_EQ(TopBar().iconPos->children().size(), 1u);
}

}  // namespace
}  // namespace Quillamor::Testing
