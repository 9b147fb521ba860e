#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/server/requests/player/player_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;
using Methods = Quillamor::Mgrs::APIMgr::APIMethod;

struct ReplyCase {
    const char* what;
    const char* path;
    const char* reply;  // the whole reply; null for the server's own answer
    std::function<std::shared_ptr<Outcome>()> send;
    std::function<void()> check;  // of the store after the call
};

// Each reply lands in its record and its store: members the reply lacks keep their defaults,
// numbers and booleans of the server become text, nested records and lists are filled.
TEST_F(PlayerRequestTest, EachReplyFillsItsRecordInTheStore) {
    auto* p = playerMgr;
    const ReplyCase cases[] = {
        {"player record", "slot/api/player/",
         R"({"success":"true","chips":12345678901234567890123,"nickname":"Q","spinProgress":40.5,"favourGame":["1",2],
             "assets":[{"amount":100,"typeCode":"CHIP"}],"statistics":{"spinsWon":3,"weeklyRank":null},
             "timerInappProduct":{"product":[{"productType":true}]},"unknown":{"x":1}})",
         [&] { return Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo); },
         [&] {
             const PlayerData& d = *p->_playerInfoHandler->_playerInfo;
             EXPECT_EQ(d.chips, "12345678901234567890123");
             EXPECT_EQ(d.nickname, "Q");
             EXPECT_EQ(d.spinProgress, "40.5");
             EXPECT_EQ(d.favourGame, (std::vector<std::string>{"1", "2"}));
             ASSERT_EQ(d.assets.size(), 1u);
             EXPECT_EQ(d.assets[0].amount, "100");
             EXPECT_EQ(d.assets[0].typeSubCode, "");
             EXPECT_EQ(d.statistics.spinsWon, "3");
             EXPECT_EQ(d.statistics.weeklyRank, "");
             ASSERT_EQ(d.timerInappProduct.product.size(), 1u);
             EXPECT_EQ(d.timerInappProduct.product[0].productType, "true");
             EXPECT_EQ(d.playerId, "");
             EXPECT_TRUE(p->_playerInfoHandler->_inited);
         }},
        {"seeded player record", "slot/api/player/", nullptr, [&] { return Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo); },
         [&] {
             const PlayerData& d = *p->_playerInfoHandler->_playerInfo;
             EXPECT_EQ(d.playerId, "1001");
             EXPECT_EQ(d.chips, "12345678901234567890123");
             ASSERT_EQ(d.assets.size(), 2u);
             EXPECT_EQ(d.assets[1].typeSubCode, "PAID_CHIP");
             EXPECT_EQ(d.statistics.totalSpin, "120");
         }},
        {"profile", "slot/api/player/profile/", R"({"success":"true","currentLevelNumber":7,"statistics":{}})",
         [&] { return Call<APIGetPlayerProfile>(&Methods::_apiGetPlayerProfile); },
         [&] {
             EXPECT_EQ(p->_playerProfileHandler->_playerProfile->currentLevelNumber, "7");
             EXPECT_TRUE(p->_playerProfileHandler->_inited);
         }},
        {"gifts anchor the timer gift", "slot/api/player/gifts/",
         R"({"success":"true","sysdate":"2026-01-01 00:00:00","playerGifts":[{"giftTypeCode":"WELCOME"},
             {"giftTypeCode":"TIMER","startDate":"2026-01-01 00:10:00","timerGiftTotalSec":600,"asset":[{"assetAmount":20000}]}]})",
         [&] { return Call<APIGetPlayerGift>(&Methods::_apiGetPlayerGift); },
         [&] {
             const auto& h = *p->_playerGiftHandler.Get();
             ASSERT_NE(h.GetPlayerGift("TIMER"), nullptr);
             EXPECT_EQ(h.GetPlayerGift("TIMER")->timerGiftTotalSec, "600");
             EXPECT_EQ(h.GetPlayerGift("TIMER")->asset.at(0).assetAmount, "20000");
             EXPECT_EQ(h._curTimerGiftStartDT - h._curInitDT, 600 * 1000);
             EXPECT_TRUE(h._isInitialized);
         }},
        {"daily gift", "slot/api/player/dailygift/notice/",
         R"({"success":"true","playerGiftId":"d1","dailyGiftInfo":[{"day":1,"giftAsset":[{"amount":10000,"assetType":"CHIP"}]}]})",
         [&] { return Call<APIGetPlayerDailyGift>(&Methods::_apiGetPlayerDailyGift); },
         [&] {
             const auto& d = *p->_playerDailyGiftHandler->_playerDailyGift;
             EXPECT_EQ(d.playerGiftId, "d1");
             ASSERT_EQ(d.dailyGiftInfo.size(), 1u);
             EXPECT_EQ(d.dailyGiftInfo[0].day, "1");
             EXPECT_EQ(d.dailyGiftInfo[0].giftAsset.at(0).amount, "10000");
         }},
        {"seeded inbox", "slot/api/player/inbox/", nullptr, [&] { return Call<APIGetPlayerInbox>(&Methods::_apiGetPlayerInbox); },
         [&] {
             const auto& d = *p->_playerInboxHandler->_inboxInfo;
             ASSERT_TRUE(d.roulette.has_value());
             EXPECT_EQ(d.roulette->amount, "2");
             EXPECT_EQ(d.roulette->list.at(0).rouletteInfo.at(1).assetAmount, "5000");
             EXPECT_EQ(d.giftInbox.at(0).inboxId, "5001");
             EXPECT_EQ(d.inbox.size(), 2u);
         }},
        {"seeded missions", "slot/api/player/mission/", nullptr, [&] { return Call<APIGetPlayerMission>(&Methods::_apiGetPlayerMission); },
         [&] {
             const auto& d = *p->_playerMissionHandler->_playerMission;
             ASSERT_EQ(d.daily.size(), 2u);
             EXPECT_EQ(d.daily[0].claimBtn, "true");
             EXPECT_EQ(d.main.at(0).achieveAmount, "7");
             EXPECT_TRUE(Refreshed(TakeBars(), "BottomBar"));
         }},
        {"seeded notices", "slot/api/player/message/notice/", nullptr,
         [&] { return Call<APIGetPlayerMsgNotice>(&Methods::_apiGetPlayerMsgNotice); },
         [&] { EXPECT_EQ(p->_playerMsgNoticeHandler->_playerMsgNoticeInfo->message.at(0).player.nickname, "Fiona Seed"); }},
        {"running boosters", "slot/api/player/usedasset/",
         R"({"success":"true","sysdate":"2026-01-01 00:00:00","usedAsset":[{"usedAssetId":9,"endDate":"2026-01-01 00:30:00","assetTypeCode":"PROPS_DOUBLE_EXP"}]})",
         [&] { return Call<APIGetPlayerUsedAsset>(&Methods::_apiGetPlayerUsedAsset); },
         [&] {
             const auto& h = *p->_playerUsedAssetHandler.Get();
             ASSERT_EQ(h._usedAssetInfo->usedAsset.size(), 1u);
             EXPECT_EQ(h._usedAssetInfo->usedAsset[0].usedAssetId, "9");
             EXPECT_GT(h._initDateTime, 0);
             EXPECT_TRUE(h._isInited);
         }},
        {"seeded piggy bank", "slot/api/game/android/piggy_bank/", nullptr, [&] { return Call<APIGetPiggyBank>(&Methods::_apiGetPiggyBank); },
         [&] {
             const auto& d = *p->_playerPiggyBankHandler->_piggyBankInfo;
             EXPECT_EQ(d.chipAmount, "250000");
             EXPECT_EQ(d.productPrice, "4.99");
             EXPECT_EQ(d.full, "false");
         }},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearFaults();
        if (c.reply != nullptr) server.InjectFault(Fault{.kind = FaultKind::Body, .path = Path(c.path), .body = c.reply});
        ASSERT_EQ(c.send()->success, 1) << log.Text();
        c.check();
    }
}

// The store keeps the very record the request read.
TEST_F(PlayerRequestTest, TheStoreKeepsTheRequestsOwnRecord) {
    auto outcome = Record(false);
    quill::engine::Ref<APIGetPlayerInfo> clone;
    std::shared_ptr<PlayerData> read;
    outcome->request->_successCB += [&] { read = clone->_responseData; };
    clone = APIGetPlayerInfo::PrepareAPI(TemplateIn<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success > 0; }));
    EXPECT_NE(read, nullptr);
    EXPECT_EQ(read, playerMgr->_playerInfoHandler->_playerInfo);
}

// The player record tells the analytics service of the login, whatever the flag says; the flag
// decides only whether the top bar is refreshed.
TEST_F(PlayerRequestTest, PlayerRecordLogsTheLoginEvent) {
    for (bool needUpdateUI : {true, false}) {
        SCOPED_TRACE(needUpdateUI);
        TemplateIn<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo)->_needUpdateUI = needUpdateUI;
        const size_t before = sdk.analytics().Events().size();
        ASSERT_EQ(Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo)->success, 1);
        ASSERT_EQ(sdk.analytics().Events().size(), before + 1);
        EXPECT_EQ(sdk.analytics().Events().back().name, "login");
        EXPECT_TRUE(sdk.analytics().Events().back().parameters.empty());
        EXPECT_EQ(Refreshed(TakeBars(), "TopBar"), needUpdateUI);
    }
}

// The wheel line goes with the roulette only; the bottom bar is refreshed either way.
TEST_F(PlayerRequestTest, InboxLogsItsWheelSpinsWhenItHasAny) {
    struct InboxCase {
        const char* reply;
        const char* line;  // null: no wheel line
    };
    const InboxCase cases[] = {
        {R"({"success":"true","roulette":{"amount":"2","list":[{},{}],"dbupList":[]},"giftInbox":[],"inbox":[]})",
         "Roulette - FreeSpin = 2, Double Spin = 0"},
        {R"({"success":"true","giftInbox":[],"inbox":[]})", nullptr},
    };
    for (const InboxCase& c : cases) {
        SCOPED_TRACE(c.reply);
        log.Clear();
        server.InjectFault(Fault{.kind = FaultKind::Body, .path = Path("slot/api/player/inbox/"), .body = c.reply});
        ASSERT_EQ(Call<APIGetPlayerInbox>(&Methods::_apiGetPlayerInbox)->success, 1);
        EXPECT_EQ(log.Contains("Roulette - FreeSpin = "), c.line != nullptr) << log.Text();
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Contains(c.line)) << log.Text();
        }
        EXPECT_EQ(playerMgr->_playerInboxHandler->_inboxInfo->roulette.has_value(), c.line != nullptr);
        EXPECT_TRUE(Refreshed(TakeBars(), "BottomBar"));
    }
}

struct UnfitCase {
    const char* what;
    const char* path;
    const char* reply;
    std::function<std::shared_ptr<Outcome>()> send;
    std::function<const void*()> stored;
};

// A reply that is not an object, or whose members are of the wrong kind, fails the attempt and
// leaves the store's record as it was.
TEST_F(PlayerRequestTest, RepliesThatDoNotFitFailAndKeepTheStoredRecord) {
    auto* p = playerMgr;
    auto info = [&] { return Call<APIGetPlayerInfo>(&Methods::_apiGetPlayerInfo); };
    auto inbox = [&] { return Call<APIGetPlayerInbox>(&Methods::_apiGetPlayerInbox); };
    auto storedInfo = [&]() -> const void* { return p->_playerInfoHandler->_playerInfo.get(); };
    auto storedInbox = [&]() -> const void* { return p->_playerInboxHandler->_inboxInfo.get(); };
    const UnfitCase cases[] = {
        {"an array", "slot/api/player/", R"([{"success":"true"}])", info, storedInfo},
        {"assets as an object", "slot/api/player/", R"({"success":"true","assets":{"amount":"1"}})", info, storedInfo},
        {"statistics as text", "slot/api/player/", R"({"success":"true","statistics":"none"})", info, storedInfo},
        {"a nickname object", "slot/api/player/", R"({"success":"true","nickname":{"a":"b"}})", info, storedInfo},
        {"roulette as a list", "slot/api/player/inbox/", R"({"success":"true","roulette":[]})", inbox, storedInbox},
        {"a wheel spin as text", "slot/api/player/inbox/", R"({"success":"true","roulette":{"list":["x"]}})", inbox, storedInbox},
    };
    for (const UnfitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const void* before = c.stored();
        server.InjectFault(Fault{.kind = FaultKind::Body, .path = Path(c.path), .body = c.reply});
        auto outcome = c.send();
        EXPECT_EQ(outcome->success, 0);
        EXPECT_EQ(outcome->fail, 1);
        EXPECT_EQ(c.stored(), before);
    }
}

}  // namespace
}  // namespace Quillamor::API::Testing
