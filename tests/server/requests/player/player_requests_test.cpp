#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/server/requests/player/player_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Slot = Quillamor::Mgrs::APIMgr::APIMethod::Slot Quillamor::Mgrs::APIMgr::APIMethod::*;
using Methods = Quillamor::Mgrs::APIMgr::APIMethod;

struct SentCase {
    const char* what;
    std::function<std::shared_ptr<Outcome>()> send;
    const char* method;
    const char* path;
    const char* query;
    const char* body;
};

// What each request puts on the wire, as the server received it: verb, path, query, the session
// header and the body; each also succeeds against the server's own answer.
TEST_F(PlayerRequestTest, EachRequestSendsItsVerbPathHeaderAndBody) {
    HoldBoosters(server);
    auto sendBooster = [this](Slot slot, auto* request, const char* code) {
        request->_usedAssetTypeCode = code;
        using T = std::remove_pointer_t<decltype(request)>;
        return Call<T>(slot);
    };
    const SentCase cases[] = {
        {"player record in the lobby", [&] { return Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo); }, "GET", "slot/api/player/", "roomId=", ""},
        {"player record in a room", [&] {
             rooms->_selectedRoomId = "101 a/b";
             return Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo);
         }, "GET", "slot/api/player/", "roomId=101%20a%2Fb", ""},
        {"profile", [&] { return Call<APIGetPlayerProfile>(&Methods::_apiGetPlayerProfile); }, "GET", "slot/api/player/profile/", "", ""},
        {"gifts", [&] { return Call<APIGetPlayerGift>(&Methods::_apiGetPlayerGift); }, "GET", "slot/api/player/gifts/", "", ""},
        {"daily gift", [&] { return Call<APIGetPlayerDailyGift>(&Methods::_apiGetPlayerDailyGift); }, "GET", "slot/api/player/dailygift/notice/", "", ""},
        {"inbox", [&] { return Call<APIGetPlayerInbox>(&Methods::_apiGetPlayerInbox); }, "GET", "slot/api/player/inbox/", "", ""},
        {"missions", [&] { return Call<APIGetPlayerMission>(&Methods::_apiGetPlayerMission); }, "GET", "slot/api/player/mission/", "", ""},
        {"message notices", [&] { return Call<APIGetPlayerMsgNotice>(&Methods::_apiGetPlayerMsgNotice); }, "GET", "slot/api/player/message/notice/", "", ""},
        {"booster start", [&] {
             return sendBooster(&Methods::_apiPostCreatePlayerUsedAsset,
                                TemplateIn<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset), "EXPITEM01");
         }, "POST", "slot/api/player/asset/used/", "", R"({"item":"EXPITEM01"})"},
        {"running boosters", [&] { return Call<APIGetPlayerUsedAsset>(&Methods::_apiGetPlayerUsedAsset); }, "GET", "slot/api/player/usedasset/", "", ""},
        {"booster cancel", [&] {
             return sendBooster(&Methods::_apiPutCancelPlayerUsedAsset,
                                TemplateIn<APIPutCancelPlayerUsedAsset>(&Methods::_apiPutCancelPlayerUsedAsset), "EXPITEM01");
         }, "PUT", "slot/api/player/asset/cancel/", "", R"({"item":"EXPITEM01"})"},
        {"piggy bank", [&] { return Call<APIGetPiggyBank>(&Methods::_apiGetPiggyBank); }, "GET", "slot/api/game/android/piggy_bank/", "", ""},
    };
    for (const SentCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        auto outcome = c.send();
        EXPECT_EQ(outcome->success, 1) << log.Text();
        auto sent = server.Requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, c.method);
        EXPECT_EQ(sent[0].path, Path(c.path));
        EXPECT_EQ(sent[0].query, c.query);
        EXPECT_EQ(sent[0].Header("Authorization"), apiMgr->AuthorizationValue());
        EXPECT_EQ(sent[0].body, c.body);
    }
}

// The log lines of the requests that write one, besides the framework's own.
TEST_F(PlayerRequestTest, RequestsLogTheirAddress) {
    struct LogCase {
        std::function<void()> send;
        std::string line;
    };
    const std::string rest = server.RestBase() + "/";
    const LogCase cases[] = {
        {[&] { Call<APIGetPlayerProfile>(&Methods::_apiGetPlayerProfile); }, "Path : " + rest + "slot/api/player/profile/"},
        {[&] { Call<APIGetPlayerUsedAsset>(&Methods::_apiGetPlayerUsedAsset); }, "Path : " + rest + "slot/api/player/usedasset/"},
        {[&] { Call<APIGetPiggyBank>(&Methods::_apiGetPiggyBank); }, "Path : " + rest + "slot/api/game/android/piggy_bank/"},
        {[&] { Call<APIPutCancelPlayerUsedAsset>(&Methods::_apiPutCancelPlayerUsedAsset); }, "apiPath : " + rest + "slot/api/player/asset/cancel/"},
    };
    for (const LogCase& c : cases) {
        log.Clear();
        c.send();
        EXPECT_TRUE(log.Contains(c.line)) << c.line << "\n" << log.Text();
    }
}

// A template parameter set by one caller is what the next caller sends when it sets none.
TEST_F(PlayerRequestTest, TemplateParametersCarryOverToTheNextCaller) {
    HoldBoosters(server);
    auto* info = TemplateIn<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo);
    EXPECT_TRUE(info->_needUpdateUI);
    info->_needUpdateUI = false;
    Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo);
    Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo);  // a caller that leaves the flag alone
    EXPECT_FALSE(Refreshed(TakeBars(), "TopBar"));
    info->_needUpdateUI = true;
    ASSERT_EQ(Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo)->success, 1);
    EXPECT_TRUE(Refreshed(TakeBars(), "TopBar"));

    server.ClearRequests();
    TemplateIn<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset)->_usedAssetTypeCode = "REWARDITEM01";
    Call<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset);
    Call<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset);
    auto sent = server.Requests(Path("slot/api/player/asset/used/"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, R"({"item":"REWARDITEM01"})");
    Call<APIPutCancelPlayerUsedAsset>(&Methods::_apiPutCancelPlayerUsedAsset);  // leaves no booster running
}

// An empty booster code is logged and still sent, one frame later; the server refuses it and the
// caller hears of it once.
TEST_F(PlayerRequestTest, BoosterWithAnEmptyCodeIsSentAFrameLater) {
    TemplateIn<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset)->_usedAssetTypeCode = "";
    auto outcome = Record(false);
    APIPostCreatePlayerUsedAsset::PrepareAPI(TemplateIn<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset),
                                             outcome->request);
    EXPECT_TRUE(log.Contains("_usedAssetTypeCode is invalid"));
    EXPECT_FALSE(log.Contains(" www.url :"));
    world.Step(1.0f / 60);
    EXPECT_TRUE(log.Contains("Quillamor.API.APIPostCreatePlayerUsedAsset www.url :")) << log.Text();
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; }));
    EXPECT_EQ(outcome->fail, 1);
    auto sent = server.Requests(Path("slot/api/player/asset/used/"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"item":""})");
}

// A booster started at the server shows in the running list until it is cancelled; cancelling
// one that does not run is refused.
TEST_F(PlayerRequestTest, BoostersStartShowAndCancel) {
    HoldBoosters(server);
    auto codesRunning = [&] {
        Call<APIGetPlayerUsedAsset>(&Methods::_apiGetPlayerUsedAsset);
        std::vector<std::string> codes;
        for (const auto& booster : playerMgr->_playerUsedAssetHandler->_usedAssetInfo->usedAsset) codes.push_back(booster.assetTypeCode);
        return codes;
    };
    TemplateIn<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset)->_usedAssetTypeCode = "REWARDITEM01";
    TemplateIn<APIPutCancelPlayerUsedAsset>(&Methods::_apiPutCancelPlayerUsedAsset)->_usedAssetTypeCode = "REWARDITEM01";
    quill::engine::Ref<APIPostCreatePlayerUsedAsset> start;
    auto started = Record(false);
    started->request->_successCB += [&] { EXPECT_EQ(start->_responseData->usedAsset.assetTypeCode, "REWARDITEM01"); };
    start = APIPostCreatePlayerUsedAsset::PrepareAPI(TemplateIn<APIPostCreatePlayerUsedAsset>(&Methods::_apiPostCreatePlayerUsedAsset),
                                                     started->request);
    ASSERT_TRUE(StepUntil([&] { return started->success + started->fail > 0; }));
    EXPECT_EQ(started->success, 1) << log.Text();
    EXPECT_EQ(codesRunning(), std::vector<std::string>{"REWARDITEM01"});
    EXPECT_EQ(Call<APIPutCancelPlayerUsedAsset>(&Methods::_apiPutCancelPlayerUsedAsset)->success, 1);
    EXPECT_EQ(codesRunning(), std::vector<std::string>{});
    EXPECT_EQ(Call<APIPutCancelPlayerUsedAsset>(&Methods::_apiPutCancelPlayerUsedAsset)->fail, 1);
}

}  // namespace
}  // namespace Quillamor::API::Testing
