#include <gtest/gtest.h>

#include <string>

#include "tests/server/requests/social/social_fixture.h"
#include "tests/support/digit_sum.h"

namespace Quillamor::API::Testing {
namespace {

constexpr std::string_view kCoins = "quill.chip.small";  // 100000 coins in the server's catalogue


// A coins purchase hands the pending purchase back unchanged, refreshes the player record once
// with the bars, keeps the reply, and leaves no wheel gift; the double-up wheel product instead
// leaves exactly one wheel gift and asks for no player record.
TEST_F(SocialTest, AcceptedReceiptsRefreshThePlayerOrKeepTheWheelGift) {
    struct Case {
        const char* what;
        bool apple;
        std::string productId;
        bool wheel;
    };
    const Case cases[] = {
        {"Google Play coins", false, std::string(kCoins), false},
        {"App Store coins", true, std::string(kCoins), false},
        {"Google Play double-up wheel", false, Common::IAP_DBUP_WHEEL_PRODUCT_ID, true},
        {"App Store double-up wheel", true, Common::IAP_DBUP_WHEEL_PRODUCT_ID, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        redeemResults->wheelRedeemResult.reset();
        PlayerInfoTemplate()->_needUpdateUI = false;
        const std::string id = "accepted-" + std::to_string(++n);
        auto pending = Text("pending purchase " + id);
        std::shared_ptr<Outcome> outcome;
        if (c.apple) {
            SetIOSPurchase(c.productId, id);
            outcome = Start<APIPostiOSInappPurchase>(apiMgr->_apiMethods._apiPostiOSInappPurchase, pending, true);
        } else {
            SetAndroidPurchase(c.productId, id);
            outcome = Start<APIPostAndroidInappPurchase>(apiMgr->_apiMethods._apiPostAndroidInappPurchase, pending, true);
        }
        Finish(*outcome);
        EXPECT_EQ(outcome->success, 1);
        EXPECT_EQ(outcome->data, pending);
        EXPECT_EQ(PlayerInfoRequests(), c.wheel ? 0u : 1u);
        EXPECT_EQ(PlayerInfoTemplate()->_needUpdateUI, !c.wheel);
        ASSERT_EQ(redeemResults->wheelRedeemResult != nullptr, c.wheel);
        if (c.wheel) {
            EXPECT_EQ(redeemResults->wheelRedeemResult->giftTypeCode, "DBUP_ROULETTE");
            EXPECT_FALSE(redeemResults->wheelRedeemResult->sortKey.empty());
            ASSERT_EQ(redeemResults->wheelRedeemResult->playerGiftAsset.size(), 1u);
            EXPECT_EQ(redeemResults->wheelRedeemResult->playerGiftAsset[0].type, "CHIP");
        }
        EXPECT_TRUE(log.Contains(c.apple ? "iOS IAP response:\n{" : "Android IAP response:\n{")) << log.Text();
    }
}

// The Google Play reply's members reach the request's record.
TEST_F(SocialTest, GooglePlayReplyFillsItsRecord) {
    SetAndroidPurchase(std::string(kCoins), "record-1");
    auto outcome = Record(false);
    quill::engine::Ref<APIPostAndroidInappPurchase> clone;
    std::shared_ptr<APIPostAndroidInappPurchase::ResponseData> reply;
    outcome->request->_successCB += [&] { reply = clone->_responseData; };
    clone = APIPostAndroidInappPurchase::PrepareAPI(android, outcome->request);
    Finish(*outcome);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->success, "true");
    EXPECT_EQ(reply->productName, "quill.chip.small");
    EXPECT_EQ(reply->productPrice, "0.99");
    EXPECT_FALSE(reply->dbupGift.has_value());
}

// The server grants an order or transaction once: posted again it answers success, and the
// balance the refreshed player record shows stays where the first grant put it.
TEST_F(SocialTest, APurchasePostedTwiceIsGrantedOnce) {
    for (bool apple : {false, true}) {
        SCOPED_TRACE(apple ? "App Store" : "Google Play");
        auto post = [&] {
            auto outcome = apple ? Start<APIPostiOSInappPurchase>(apiMgr->_apiMethods._apiPostiOSInappPurchase, nullptr, true)
                                 : Start<APIPostAndroidInappPurchase>(apiMgr->_apiMethods._apiPostAndroidInappPurchase, nullptr, true);
            Finish(*outcome);
            EXPECT_EQ(outcome->success, 1);
            StepUntil([&] { return LiveClones() == 0; });
            return StoredChips();
        };
        Call<APIGetPlayerInfo>(apiMgr->_apiMethods._apiGetPlayerInfo);
        const std::string before = StoredChips();
        const std::string id = apple ? "twice-txn" : "twice-order";
        if (apple) {
            SetIOSPurchase(std::string(kCoins), id);
        } else {
            SetAndroidPurchase(std::string(kCoins), id);
        }
        const std::string afterFirst = post();
        EXPECT_EQ(afterFirst, quill::test::PlusDigits(before, "100000"));
        EXPECT_EQ(post(), afterFirst);
    }
}

// The receipt goes to the server as the store gave it: the token in the body, the order id and
// the purchase time in the path; none of the credentials or ids reaches a log line, and a dump of
// the templates shows the token and the receipt only as set.
TEST_F(SocialTest, APurchaseExchangeLogsNoTokenReceiptOrId) {
    SetAndroidPurchase(std::string(kCoins), "GPA.3321-secret-order", "token-secret-7f3a");
    Finish(*Start<APIPostAndroidInappPurchase>(apiMgr->_apiMethods._apiPostAndroidInappPurchase));
    SetIOSPurchase(std::string(kCoins), "secret-txn-40001", "c2VjcmV0LXJlY2VpcHQ=");
    Finish(*Start<APIPostiOSInappPurchase>(apiMgr->_apiMethods._apiPostiOSInappPurchase));

    auto sent = server.Requests(Path("slot/api/products/android/quill.chip.small/GPA.3321-secret-order/1766700000000/purchase/"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"purchaseToken":"token-secret-7f3a","fbFriendCount":"2"})");
    const std::string text = log.Text();
    for (const char* secret : {"token-secret-7f3a", "GPA.3321-secret-order", "secret-txn-40001", "c2VjcmV0LXJlY2VpcHQ", "secret"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in\n" << text;
    }
    EXPECT_TRUE(log.Contains(R"(APIPostAndroidInappPurchase request json: {"purchaseToken":"<redacted>","fbFriendCount":"2"})")) << text;
    EXPECT_TRUE(log.Contains("apiPath : ")) << text;
    const std::string dump = world.Dump(apiMgr->gameObject());
    for (const char* secret : {"token-secret-7f3a", "c2VjcmV0LXJlY2VpcHQ"}) EXPECT_EQ(dump.find(secret), std::string::npos) << dump;
    EXPECT_NE(dump.find("_purchaseToken=<secret>"), std::string::npos) << dump;
    EXPECT_NE(dump.find("_receiptData=<secret>"), std::string::npos) << dump;
}

// A refused receipt grants nothing on the client: no player record is asked for, and without
// retry the caller hears the failure.
TEST_F(SocialTest, ARefusedReceiptGrantsNothing) {
    SetAndroidPurchase("no.such.product", "refused-1");
    auto outcome = Call<APIPostAndroidInappPurchase>(apiMgr->_apiMethods._apiPostAndroidInappPurchase);
    EXPECT_EQ(outcome->fail, 1);
    EXPECT_EQ(outcome->success, 0);
    EXPECT_EQ(PlayerInfoRequests(), 0u);
}

}  // namespace
}  // namespace Quillamor::API::Testing
