#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "tests/server/requests/social/social_fixture.h"

namespace Quillamor::API::Testing {
namespace {

struct SentCase {
    const char* what;
    std::function<std::shared_ptr<Outcome>()> start;
    const char* method;
    const char* path;  // under the REST base
    const char* body;
    bool authorized;
};

// What each request puts on the wire, as the server recorded it.
TEST_F(SocialTest, EachRequestSendsItsVerbPathHeadersAndBody) {
    auto& m = apiMgr->_apiMethods;
    const SentCase cases[] = {
        {"Google Play receipt", [&] { SetAndroidPurchase("quill.chip.large", "GPA.77-sent", "tok-sent");
                                                      return Start<APIPostAndroidInappPurchase>(m._apiPostAndroidInappPurchase); },
         "POST", "slot/api/products/android/quill.chip.large/GPA.77-sent/1766700000000/purchase/",
         R"({"purchaseToken":"tok-sent","fbFriendCount":"2"})", true},
        {"App Store receipt", [&] { SetIOSPurchase("quill.chip.large", "1000000077");
                                                    return Start<APIPostiOSInappPurchase>(m._apiPostiOSInappPurchase); },
         "POST", "slot/api/products/ios/quill.chip.large/1000000077/1766700000123/purchase/",
         R"({"receiptData":"UkVDRUlQVA==","fbFriendCount":"0"})", true},
        {"product item", [&] { return Start<APIPostBuyProductItem>(m._apiPostBuyProductItem); },
         "POST", "slot/api/player/update/", "", false},
        {"redeem", [&] { redeem->_redeemGiftId = "g1"; return Start<APIPutRedeem>(m._apiPutRedeem); },
         "PUT", "slot/api/player/gift/g1/redeem/", "g1", true},
        {"spin-progress wheel", [&] { return Start<APIPutRedeemSpinProgressGift>(m._apiPutRedeemSpinProgressGift); },
         "GET", "slot/api/player/gift/spinroulette/101/", "", true},
        {"friend profile", [&] { return Start<APIGetFriendProfile>(m._APIGetFriendInfo, Text("90000001")); },
         "GET", "slot/api/player/friends/90000001/profile/", "", true},
        {"rankings without Facebook", [&] { return Start<APIPostPlayerRanking>(m._APIPostPlayerRanking); },
         "POST", "slot/api/player/rank/", R"({"id":"","name":"","email":""})", true},
        {"invitations", [&] { return Start<APIPostFBFriendInvite>(m._apiFacebookFriendInvite, FriendInviteData({"90000002", "90000003"})); },
         "POST", "slot/api/player/friends/invite/", R"({"fbIdList":["90000002","90000003"]})", true},
        {"friend gift", [&] { return Start<APIPostCreateFriendGift>(m._APIPostCreateFriendGift, Text("90000009")); },
         "POST", "slot/api/player/friend/90000009/gift/", "", true},
        {"favourite added", [&] { return Start<APIPutUpdatePlayerFavourGame>(m._apiPutUpdatePlayerFavourGame); },
         "PUT", "slot/api/player/update/", R"({"addFavourGame":"1"})", true},
        {"favourite taken back", [&] { return Start<APIPutDeletePlayerFavourGame>(m._apiPutDeletePlayerFavourGame); },
         "PUT", "slot/api/player/update/", R"({"delFavourGame":"1"})", true},
    };
    for (const SentCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        auto outcome = c.start();
        ASSERT_TRUE(StepUntil([&] { return LiveClones() == 0; })) << log.Text();
        auto sent = server.Requests(Path(c.path));
        ASSERT_FALSE(sent.empty()) << log.Text();
        EXPECT_EQ(sent[0].method, c.method);
        EXPECT_EQ(sent[0].body, c.body);
        EXPECT_EQ(sent[0].Header("Authorization").has_value(), c.authorized);
        if (c.authorized) {
            EXPECT_EQ(sent[0].Header("Authorization").value_or(""), apiMgr->AuthorizationValue());
        }
    }
}

// The rankings of a Facebook player: the record's id and e-mail go out ("name" carries the e-mail
// as well), and the logged record leaves out its access token.
TEST_F(SocialTest, RankingsSendTheFacebookIdentityAndLogNoToken) {
    auto* facebook = world.CreateObject("FacebookMgr")->AddComponent<FacebookLoginRecordDouble>();
    facebook->record = {{"id", "90000001"}, {"name", "Fiona Seed"}, {"email", "fiona@example.test"},
                        {"accessToken", "fb-token-fiona"}, {"profilePicUrl", "http://graph.example.test/90000001/picture?type=large"}};
    Quillamor::Frameworks::Provide<IFacebookLoginRecordSource>(facebook);
    auto outcome = Call<APIPostPlayerRanking>(apiMgr->_apiMethods._APIPostPlayerRanking);
    EXPECT_EQ(outcome->success, 1);
    auto sent = server.Requests(Path("slot/api/player/rank/"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"id":"90000001","name":"fiona@example.test","email":"fiona@example.test"})");
    EXPECT_TRUE(log.Contains(R"(Request Json Data : {"id":"90000001","name":"Fiona Seed","email":"fiona@example.test","profilePicUrl")")) << log.Text();
    EXPECT_FALSE(log.Contains("fb-token-fiona")) << log.Text();
}

// The rankings reply lands in the ranking store: weekly rows ranked by winnings, the player's own
// rows, the mega jackpot and its shares, the week's end.
TEST_F(SocialTest, RankingsReplyFillsTheRankingStore) {
    Call<APIPostPlayerRanking>(apiMgr->_apiMethods._APIPostPlayerRanking);
    ASSERT_TRUE(rankings->_isInitialized);
    const auto& ranking = *rankings->_playerRankingInfo;
    ASSERT_GE(ranking.weekRank.size(), 2u);
    EXPECT_EQ(ranking.weekRank[0].playerId, "1002");
    EXPECT_EQ(ranking.weekRank[0].totalGainAmount, "2500000");
    EXPECT_EQ(ranking.weekRank[0].rank, "1");
    EXPECT_EQ(ranking.selfWeekRank.playerId, "1001");
    EXPECT_EQ(ranking.selfWeekRank.rank, "2");
    EXPECT_EQ(ranking.top5Rank.size(), std::min<size_t>(5, ranking.weekRank.size()));
    ASSERT_EQ(ranking.friendRank.size(), 1u);  // no Facebook friends: the player alone
    EXPECT_EQ(ranking.selfFriendRank.rank, "1");
    ASSERT_TRUE(ranking.megaJackpot.has_value());
    EXPECT_EQ(ranking.megaJackpot->megaJackpotAmt, "50000000");
    EXPECT_EQ(ranking.megaJackpot->megaJackpotDivide, (std::vector<std::string>{"25000000", "12500000", "7500000", "3500000", "1500000"}));
    EXPECT_EQ(ranking.success, "true");
    EXPECT_FALSE(ranking.sysdate.empty());
    EXPECT_GT(ranking.endDate, ranking.sysdate);
}

// A gift turns into goods once: the reply reaches the redeem-result store; redeemed again it is
// refused, and the store keeps the first reply.
TEST_F(SocialTest, AGiftIsRedeemedOnce) {
    redeem->_redeemGiftId = "g-welcome";
    auto first = Call<APIPutRedeem>(apiMgr->_apiMethods._apiPutRedeem);
    ASSERT_EQ(first->success, 1) << log.Text();
    auto reply = redeemResults->_redeemResultInfo;
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->bonusFactor.rouletteBonus, "1.5");
    ASSERT_EQ(reply->redeemResult.size(), 1u);
    const auto& result = reply->redeemResult[0];
    EXPECT_EQ(result.playerGiftId, "g-welcome");
    EXPECT_EQ(result.giftName, "Welcome");
    EXPECT_EQ(result.giftTypeCode, "WELCOME");
    ASSERT_EQ(result.playerGiftAsset.size(), 1u);
    EXPECT_EQ(result.playerGiftAsset[0].amount, "50000");
    EXPECT_EQ(result.playerGiftAsset[0].type, "CHIP");

    auto again = Call<APIPutRedeem>(apiMgr->_apiMethods._apiPutRedeem);
    EXPECT_EQ(again->fail, 1);
    EXPECT_EQ(again->success, 0);
    EXPECT_EQ(redeemResults->_redeemResultInfo, reply);
}

// The spin-progress wheel is the result object; its spin is a gift like any other, redeemed once.
TEST_F(SocialTest, TheSpinProgressWheelIsHandedToTheCallerAndRedeemedOnce) {
    auto outcome = Call<APIPutRedeemSpinProgressGift>(apiMgr->_apiMethods._apiPutRedeemSpinProgressGift);
    auto wheel = std::dynamic_pointer_cast<Quillamor::API::PlayerInboxReply::RouletteList>(outcome->data);
    ASSERT_NE(wheel, nullptr) << log.Text();
    EXPECT_EQ(wheel->casinoId, "101");
    EXPECT_EQ(wheel->rouletteInfo.size(), 3u);
    ASSERT_FALSE(wheel->playerGiftId.empty());

    redeem->_redeemGiftId = wheel->playerGiftId;
    EXPECT_EQ(Call<APIPutRedeem>(apiMgr->_apiMethods._apiPutRedeem)->success, 1);
    ASSERT_EQ(redeemResults->_redeemResultInfo->redeemResult.size(), 1u);
    EXPECT_EQ(redeemResults->_redeemResultInfo->redeemResult[0].playerGiftId, wheel->playerGiftId);
    EXPECT_EQ(Call<APIPutRedeem>(apiMgr->_apiMethods._apiPutRedeem)->fail, 1);
}

// Friend profiles asked side by side each deliver a record of their own; one for an unknown id
// reaches only the failure callback.
TEST_F(SocialTest, FriendProfilesRunSideBySideEachWithItsOwnRecord) {
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const char* id : {"90000001", "90000001", "90000404"}) {
        outcomes.push_back(Start<APIGetFriendProfile>(apiMgr->_apiMethods._APIGetFriendInfo, Text(id)));
    }
    ASSERT_TRUE(StepUntil([&] { return LiveClones() == 0; }));
    auto first = std::dynamic_pointer_cast<FriendData>(outcomes[0]->data);
    auto second = std::dynamic_pointer_cast<FriendData>(outcomes[1]->data);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->fbId, "90000001");
    EXPECT_EQ(first->fbName, "Fiona Seed");
    EXPECT_EQ(first->fbEmail, "fiona@example.test");
    EXPECT_EQ(first->nickname, "Fiona Seed");
    EXPECT_EQ(first->chips, "500000");
    EXPECT_EQ(outcomes[2]->fail, 1);
    EXPECT_EQ(outcomes[2]->successWithData, 0);
}

// A gift to a friend hands the reply text to the caller; a second one to the same friend is
// refused and reaches no success callback; the friend's profile then says the gift was sent.
TEST_F(SocialTest, AFriendGiftIsSentOnceAndItsReplyTextHandedOn) {
    auto sent = Call<APIPostCreateFriendGift>(apiMgr->_apiMethods._APIPostCreateFriendGift, Text("90000001"));
    auto text = std::dynamic_pointer_cast<Quillamor::Data::API::DataAPIText>(sent->data);
    ASSERT_NE(text, nullptr) << log.Text();
    auto parsed = quill::data::ParseJson(text->text);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->value("success", ""), "true");

    auto again = Call<APIPostCreateFriendGift>(apiMgr->_apiMethods._APIPostCreateFriendGift, Text("90000001"));
    EXPECT_EQ(again->fail, 1);
    EXPECT_EQ(again->successWithData, 0);
    auto profile = Call<APIGetFriendProfile>(apiMgr->_apiMethods._APIGetFriendInfo, Text("90000001"));
    auto friendData = std::dynamic_pointer_cast<FriendData>(profile->data);
    ASSERT_NE(friendData, nullptr);
    EXPECT_TRUE(friendData->isSentGift());
}

// The invitation list is JSON written by the writer: ids with quotes, backslashes and brackets stay
// one element each, the server accepts it, and the player record is asked for once.
TEST_F(SocialTest, InvitationIdsWithQuotesStayWholeElements) {
    const std::vector<std::string> ids = {"a\"b", "c\\d", "\"],\"x\":[\"", "90000002"};
    auto outcome = Call<APIPostFBFriendInvite>(apiMgr->_apiMethods._apiFacebookFriendInvite, FriendInviteData(ids));
    EXPECT_EQ(outcome->success, 1) << log.Text();
    auto sent = server.Requests(Path("slot/api/player/friends/invite/"));
    ASSERT_EQ(sent.size(), 1u);
    auto body = quill::data::ParseJson(sent[0].body);
    ASSERT_TRUE(body.ok()) << sent[0].body;
    EXPECT_EQ(body->size(), 1u);
    EXPECT_EQ((*body)["fbIdList"].get<std::vector<std::string>>(), ids);
    EXPECT_TRUE(log.Contains("Friend Invite Screess, update player info"));
    StepUntil([&] { return LiveClones() == 0; });
    EXPECT_EQ(PlayerInfoRequests(), 1u);
}

// Ids that would change the address ("." or ".." as a segment, or nothing) are refused before
// anything is sent; the caller hears a failure.
TEST_F(SocialTest, DotSegmentIdsAreRefusedNotSent) {
    auto& m = apiMgr->_apiMethods;
    const std::pair<const char*, std::function<std::shared_ptr<Outcome>()>> cases[] = {
        {"order id ..", [&] { SetAndroidPurchase("quill.chip.small", ".."); return Start<APIPostAndroidInappPurchase>(m._apiPostAndroidInappPurchase); }},
        {"purchase time .", [&] { SetAndroidPurchase("quill.chip.small", "dot-1"); android->purchaseTime = ".";
                                  return Start<APIPostAndroidInappPurchase>(m._apiPostAndroidInappPurchase); }},
        {"transaction id .", [&] { SetIOSPurchase("quill.chip.small", "."); return Start<APIPostiOSInappPurchase>(m._apiPostiOSInappPurchase); }},
        {"gift id ..", [&] { redeem->_redeemGiftId = ".."; return Start<APIPutRedeem>(m._apiPutRedeem); }},
        {"friend id .", [&] { return Start<APIGetFriendProfile>(m._APIGetFriendInfo, Text(".")); }},
        {"friend id ..", [&] { return Start<APIPostCreateFriendGift>(m._APIPostCreateFriendGift, Text("..")); }},
        {"no friend id", [&] { return Start<APIGetFriendProfile>(m._APIGetFriendInfo); }},
    };
    for (const auto& [what, start] : cases) {
        SCOPED_TRACE(what);
        server.ClearRequests();
        auto outcome = start();
        Finish(*outcome);
        EXPECT_EQ(outcome->fail, 1);
        EXPECT_EQ(outcome->success, 0);
        EXPECT_TRUE(server.Requests().empty());
    }
}

// The favourite-game requests keep the server's success.
TEST_F(SocialTest, FavouriteGameRequestsKeepTheirReply) {
    quill::engine::Ref<APIPutUpdatePlayerFavourGame> clone;
    std::shared_ptr<APISuccessResponseData> reply;
    auto outcome = Record(false);
    outcome->request->_successCB += [&] { reply = clone->_responseData; };
    clone = APIPutUpdatePlayerFavourGame::PrepareAPI(APIPutUpdatePlayerFavourGame::Template(apiMgr->_apiMethods._apiPutUpdatePlayerFavourGame),
                                                     outcome->request);
    Finish(*outcome);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->success, "true");
}

}  // namespace
}  // namespace Quillamor::API::Testing

namespace Quillamor::API::Testing {
namespace {

using quill::test::Fault;
using quill::test::FaultKind;

struct ReplyCase {
    const char* what;
    const char* path;  // under the REST base
    const char* body;  // the whole reply the server gives
    std::function<std::shared_ptr<Outcome>()> start;
    std::function<void()> check;
};

// Replies of forms the seeded server does not give: parts left out, numbers where texts belong.
TEST_F(SocialTest, RepliesWithPartsLeftOutOrNumbersFillTheirRecords) {
    auto& m = apiMgr->_apiMethods;
    const ReplyCase cases[] = {
        {"rankings without a mega jackpot", "slot/api/player/rank/",
         R"({"success":"true","weekRank":[{"playerId":"7","rank":1,"totalGainAmount":12.50}],"sysdate":"2026-12-26 00:00:00"})",
         [&] { return Start<APIPostPlayerRanking>(m._APIPostPlayerRanking); },
         [&] {
             const auto& ranking = *rankings->_playerRankingInfo;
             EXPECT_FALSE(ranking.megaJackpot.has_value());
             ASSERT_EQ(ranking.weekRank.size(), 1u);
             EXPECT_EQ(ranking.weekRank[0].rank, "1");
             EXPECT_EQ(ranking.weekRank[0].totalGainAmount, "12.50");
             EXPECT_TRUE(ranking.friendRank.empty());
         }},
        {"redeem with numbers", "slot/api/player/gift/n-1/redeem/",
         R"({"success":"true","fbFriendCount":3,"bonusFactor":{"rouletteBonus":2},"redeemResult":[{"playerGiftId":"n-1","playerGiftAsset":[{"amount":1000,"type":"chip"}]}]})",
         [&] { redeem->_redeemGiftId = "n-1"; return Start<APIPutRedeem>(m._apiPutRedeem); },
         [&] {
             const auto& reply = *redeemResults->_redeemResultInfo;
             EXPECT_EQ(reply.fbFriendCount, "3");
             EXPECT_EQ(reply.bonusFactor.rouletteBonus, "2");
             EXPECT_EQ(reply.bonusFactor.gameBonus, "");
             ASSERT_EQ(reply.redeemResult.size(), 1u);
             ASSERT_EQ(reply.redeemResult[0].playerGiftAsset.size(), 1u);
             EXPECT_EQ(reply.redeemResult[0].playerGiftAsset[0].amount, "1000");
         }},
        {"double-up wheel purchase without its gift", "slot/api/products/android/quill.wheel.dbup/nogift-1/1766700000000/purchase/",
         R"({"success":"true","productName":"Double Up Wheel"})",
         [&] { SetAndroidPurchase(Common::IAP_DBUP_WHEEL_PRODUCT_ID, "nogift-1");
               return Start<APIPostAndroidInappPurchase>(m._apiPostAndroidInappPurchase); },
         [&] {
             EXPECT_EQ(redeemResults->wheelRedeemResult, nullptr);
             EXPECT_TRUE(log.Contains("The double-up wheel purchase reply carries no dbupGift"));
         }},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.InjectFault(Fault{.kind = FaultKind::Body, .path = Path(c.path), .body = c.body});
        auto outcome = c.start();
        Finish(*outcome);
        ASSERT_EQ(outcome->success, 1) << log.Text();
        c.check();
    }
}

}  // namespace
}  // namespace Quillamor::API::Testing
