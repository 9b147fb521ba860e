#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tasks/task_queue.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/tasks/task_uc_api_catalogue_units.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_put_redeem.h"
#include "server/requests/tasks/task_uc_api_room_units.h"
#include "server/requests/tasks/task_uc_api_put_redeem_spin_progress_gift.h"
#include "tests/core/step_unit.h"
#include "tests/server/requests/tasks/request_units_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Quillamor::Task::Task;
using Quillamor::Task::TaskState;
namespace T = Quillamor::Task;

struct UnitCase {
    const char* what;
    std::function<Task*()> make;
    const char* method;
    std::string path;  // as the server sees it
    bool retry;
    const char* sent;  // what the request carries of the unit's parameter ("" when none)
    int room = 0;      // the chosen room: 0 is 101, 1 is 102 (the one with a tournament)
    // How the first reply fails. A failed reply comes after the server has acted on the request;
    // a dropped connection before it (for a request that cannot take effect twice).
    quill::test::FaultKind firstReply = quill::test::FaultKind::Fail;
};

template <class Unit>
std::function<Task*()> Make(const char* label, std::function<void(Unit&)> fill = {}) {
    return [label, fill] {
        Unit* unit = Unit::CreateSequentialTask(label);
        if (fill) fill(*unit);
        return unit;
    };
}

// Each unit sends its own request once from its template, writes its parameter into the template
// first, and follows its retry flag: with the first reply failing, a unit in retry mode re-sends
// and ends on the second; the redeem goes out once and aborts its queue.
TEST_F(RequestUnitsTest, EachUnitSendsItsRequestWithItsRetryFlagAndParameter) {
    const UnitCase cases[] = {
        {"casinos", Make<T::TaskUC_APIGetAllCasinoNRoom>("Get All Casino"), "GET", "/tomcat/slot/api/casino/all/", true, ""},
        {"theme jackpots", Make<T::TaskUC_APIGetAllRoomThemeJackpot>("Get All Jackpot"), "GET",
         "/tomcat/slot/api/themejackpot/all/", true, ""},
        {"bundle list", Make<T::TaskUC_APIGetAssetBundleList>("Get Bundles"), "GET",
         "/tomcat/slot/api/assetbundle/android/1.0.1/", true, ""},
        {"asset types", Make<T::TaskUC_APIGetAssetList>("Get Assets"), "GET", "/tomcat/slot/api/asset/all/", true, ""},
        {"game products", Make<T::TaskUC_APIGetGameProduct>("Get Products"), "GET", "/tomcat/slot/api/products/android/", true,
         ""},
        {"icons", Make<T::TaskUC_APIGetIconsDetail>("Get Icons"), "GET", "/tomcat/slot/api/casino/1/icons/", true, ""},
        {"promotions", Make<T::TaskUC_APIGetPromotionList>("Get Promotions"), "GET", "/tomcat/slot/api/lobby/promotion/", true,
         ""},
        {"special sale", Make<T::TaskUC_APIGetSpecialPromotion>("Get Special"), "GET",
         "/tomcat/slot/api/products/android/special/", true, ""},
        {"daily gift", Make<T::TaskUC_APIGetDailyGift>("Get Daily Gift"), "GET", "/tomcat/slot/api/player/dailygift/notice/",
         true, ""},
        {"piggy bank", Make<T::TaskUC_APIGetPiggyBank>("Get Piggy"), "GET", "/tomcat/slot/api/game/android/piggy_bank/", true,
         ""},
        {"gifts", Make<T::TaskUC_APIGetPlayerGift>("Get Gifts"), "GET", "/tomcat/slot/api/player/gifts/", true, ""},
        {"inbox", Make<T::TaskUC_APIGetPlayerInbox>("Get Inbox"), "GET", "/tomcat/slot/api/player/inbox/", true, ""},
        {"player info", Make<T::TaskUC_APIGetPlayerInfo>("Get Player Info"), "GET", "/tomcat/slot/api/player/", true, ""},
        {"missions", Make<T::TaskUC_APIGetPlayerMission>("Get Missions"), "GET", "/tomcat/slot/api/player/mission/", true, ""},
        {"profile", Make<T::TaskUC_APIGetPlayerProfile>("Get Profile"), "GET", "/tomcat/slot/api/player/profile/", true, ""},
        {"running boosters", Make<T::TaskUC_APIGetPlayerUsedAsset>("Get Used"), "GET", "/tomcat/slot/api/player/usedasset/", true,
         ""},
        {"rankings", Make<T::TaskUC_APIPostPlayerRanking>("Get Ranking"), "POST", "/tomcat/slot/api/player/rank/", true, ""},
        {"room tournament", Make<T::TaskUC_APIGetRoomTournament>("Get Tournament"), "GET",
         "/tomcat/slot/api/rooms/102/tournament/", true, "", 1},
        {"room jackpot", Make<T::TaskUC_APIGetRoomThemeJackpot>("Get Room Jackpot"), "GET",
         "/tomcat/slot/api/rooms/101/themejackpot/", true, ""},
        {"enter room", Make<T::TaskUC_APIPostPlayerEnterRoom>("Enter Room"), "POST", "/tomcat/slot/api/player/room/101/enter/",
         true, ""},
        {"leave room", Make<T::TaskUC_APIPostPlayerLeaveRoom>("Leave Room"), "POST", "/tomcat/slot/api/player/room/leave/", true,
         ""},
        {"booster start",
         Make<T::TaskUC_APIPostCreatePlayerUsedAsset>("Use Booster", [](auto& u) { u._usedAssetTypeCode = "EXPITEM01"; }),
         "POST", "/tomcat/slot/api/player/asset/used/", true, R"({"item":"EXPITEM01"})"},
        {"booster cancel",
         Make<T::TaskUC_APIPostCancelPlayerUsedAsset>("Cancel Booster",
                                                      [](auto& u) { u._usedAssetTypeCode = "EXPITEM01"; }),
         "PUT", "/tomcat/slot/api/player/asset/cancel/", true, R"({"item":"EXPITEM01"})", 0, quill::test::FaultKind::Drop},
        {"rename", Make<T::TaskUC_APIPutUpdatePlayerInfo>("Rename", [](auto& u) { u._newNickName = "Quill \"Q\" Tester"; }),
         "PUT", "/tomcat/slot/api/player/update/", true, R"({"nickname":"Quill \"Q\" Tester"})"},
        {"redeem", Make<T::TaskUC_APIPutRedeem>("Redeem", [](auto& u) { u._redeemGiftId = "g-none"; }), "PUT",
         "/tomcat/slot/api/player/gift/g-none/redeem/", false, "g-none"},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.what);
        SelectRoom(c.room);
        server.ClearRequests();
        server.InjectFault({.kind = c.firstReply, .path = c.path, .method = c.method, .code = "9999", .message = "busy"});
        quill::engine::Ref<Task> unit = c.make();
        Run({unit.Get()});
        ASSERT_TRUE(Finish(unit)) << log.Text();
        StepUntil([&] { return LiveClones() == 0; });
        server.ClearFaults();

        const auto sent = server.Requests(c.path);
        // A dropped connection may be sent again by the HTTP layer too.
        ASSERT_EQ(sent.size() > 1, c.retry) << log.Text();
        ASSERT_LE(sent.size(), 3u);
        EXPECT_EQ(sent.back().method, c.method);
        if (*c.sent != '\0') {
            EXPECT_EQ(sent.back().body, c.sent);
        }
        EXPECT_EQ(unit->_taskState, c.retry ? TaskState::OnEnd : TaskState::OnTerminate);
    }
    EXPECT_EQ(TemplateOf<APIPostCreatePlayerUsedAsset>(apiMgr->_apiMethods._apiPostCreatePlayerUsedAsset)->_usedAssetTypeCode,
              "EXPITEM01")
        << "the template keeps the last value written";
}

// A booster unit queued without a type sends an empty one over what the template held; the server
// refuses it, and the unit keeps to its retry mode.
TEST_F(RequestUnitsTest, BoosterUnitWithoutATypeSendsAnEmptyOne) {
    TemplateOf<APIPostCreatePlayerUsedAsset>(apiMgr->_apiMethods._apiPostCreatePlayerUsedAsset)->_usedAssetTypeCode =
        "EXPITEM01";
    quill::engine::Ref<Task> unit = T::TaskUC_APIPostCreatePlayerUsedAsset::CreateSequentialTask("Use Booster");
    Run({unit.Get()});
    const std::string path = Path("slot/api/player/asset/used/");
    ASSERT_TRUE(StepUntil([&] { return server.Requests(path).size() >= 2; })) << log.Text();
    EXPECT_EQ(server.Requests(path)[0].body, R"({"item":""})");
    EXPECT_FALSE(unit->_isDone);
}

// The game config comes from the JSON host; its unit ends once the document is in its store.
TEST_F(RequestUnitsTest, GameConfigUnitEndsOnTheDocument) {
    quill::engine::Ref<Task> unit = T::TaskUC_APIGetGameConfig::CreateSequentialTask("Get Game Config");
    Run({unit.Get()});
    ASSERT_TRUE(Finish(unit)) << log.Text();
    EXPECT_EQ(unit->_taskState, TaskState::OnEnd);
}

// A unit always writes its flag: a refresh without the top bar leaves no trace on the next unit,
// which refreshes it by default.
TEST_F(RequestUnitsTest, PlayerInfoUnitWritesItsTopBarFlagEveryTime) {
    auto* quiet = T::TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info");
    quiet->isNeedUpdateUI = false;
    quill::engine::Ref<Task> first = quiet;
    Run({quiet});
    ASSERT_TRUE(Finish(first)) << log.Text();
    EXPECT_FALSE(TopBarRefreshed());
    auto* info = TemplateOf<APIGetPlayerInfo>(apiMgr->_apiMethods._apiGetPlayerInfo);
    EXPECT_FALSE(info->_needUpdateUI);

    quill::engine::Ref<Task> second = T::TaskUC_APIGetPlayerInfo::CreateSequentialTask("Get Player Info");
    Run({second.Get()});
    ASSERT_TRUE(Finish(second)) << log.Text();
    EXPECT_TRUE(TopBarRefreshed());
    EXPECT_TRUE(info->_needUpdateUI);
}

// A redeem that fails is not sent again and does not hold the task runner: its queue is aborted,
// the units after it are terminated, and the next queue runs.
TEST_F(RequestUnitsTest, FailedRedeemAbortsItsQueueAndTheNextQueueRuns) {
    server.InjectFault({.kind = quill::test::FaultKind::Fail,
                        .path = Path("slot/api/player/gift/g-welcome/redeem/"),
                        .code = "500",
                        .message = "down"});
    auto* redeem = T::TaskUC_APIPutRedeem::CreateSequentialTask("Redeem");
    redeem->_redeemGiftId = "g-welcome";
    auto* after = StepUnit::CreateSequentialTask("After Redeem");
    Run({redeem, after}, "Claim Gift");
    auto* next = StepUnit::CreateSequentialTask("Next Flow");
    next->journal = after->journal;
    Run({next}, "Next");
    ASSERT_TRUE(StepUntil([&] { return after->journal->size() >= 2; })) << log.Text();
    EXPECT_EQ(redeem->_taskState, TaskState::OnTerminate);
    EXPECT_EQ(after->journal->at(0).rfind("After Redeem terminate", 0), 0u);
    EXPECT_EQ(after->journal->at(1).rfind("Next Flow start", 0), 0u);
    EXPECT_EQ(server.Requests(Path("slot/api/player/gift/g-welcome/redeem/")).size(), 1u);
}

// Giving a call up on "Network Lost" aborts the unit's queue instead of running the flow on as if
// the call had succeeded; the log-out flow that Cancel hands over runs next.
TEST_F(RequestUnitsTest, CancelOnNetworkLostAbortsTheQueueAndTheLogOutRuns) {
    server.InjectFault({.kind = quill::test::FaultKind::Drop, .path = Path("slot/api/player/profile/"), .times = 30});
    auto* profile = T::TaskUC_APIGetPlayerProfile::CreateSequentialTask("Get Profile");
    auto* after = StepUnit::CreateSequentialTask("After Profile");
    Run({profile, after}, "Open Profile");
    auto* alert = AlertAfterRetries();
    ASSERT_NE(alert, nullptr) << log.Text();
    EXPECT_EQ(Captions(*alert), (std::vector<std::string>{"Cancel", "Retry"}));
    ASSERT_TRUE(TapButton(*alert, "Cancel"));
    using View = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;
    ASSERT_TRUE(StepUntil([&] { return uiMgr->_uiViewHandler->currentViewType() == View::UIMain; }))
        << "the log-out goes back to the login screen\n" << log.Text();
    EXPECT_EQ(profile->_taskState, TaskState::OnTerminate);
    ASSERT_EQ(after->journal->size(), 1u);
    EXPECT_EQ(after->journal->at(0).rfind("After Profile terminate", 0), 0u);
}

}  // namespace
}  // namespace Quillamor::API::Testing
