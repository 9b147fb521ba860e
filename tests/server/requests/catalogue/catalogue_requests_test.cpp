#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/server/requests/catalogue/catalogue_fixture.h"
#include "tests/support/deep_json.h"

namespace Quillamor::API::Testing {
namespace {

struct RequestCase {
    const char* what;
    std::function<std::shared_ptr<Outcome>()> send;
    std::string path;      // as the server received it
    bool authorized;       // carries the session's Authorization
    std::string logged;    // a line the request writes of its own, after the host
};

// Every catalogue request is a GET without a body to its path, with the session header except
// for the game-config document, and each succeeds against the stand-in server.
class CatalogueRequestsTest : public CatalogueTest {
protected:
    template <class T>
    std::function<std::shared_ptr<Outcome>()> Via(Quillamor::Mgrs::APIMgr::APIMethod::Slot Quillamor::Mgrs::APIMgr::APIMethod::*field) {
        return [this, field] { return Send<T>(apiMgr->_apiMethods.*field).outcome; };
    }
};

TEST_F(CatalogueRequestsTest, EachRequestIsAGetToItsPathWithItsHeaders) {
    using M = Quillamor::Mgrs::APIMgr::APIMethod;
    const std::string rest = server.RestBase();
    const RequestCase cases[] = {
        {"game config", Via<APIGetGameConfig>(&M::_apiGetGameConfig), "/json/slot/gameConfig.js", false,
         "apiPath : " + server.JsonBase() + "/slot/gameConfig.js"},
        {"casinos and rooms", Via<APIGetAllCasinoNRoom>(&M::_apiGetAllCasinoNRoom), "/tomcat/slot/api/casino/all/", true, "Casino Info:\n {"},
        {"bundle list", Via<APIGetAssetBundleList>(&M::_apiGetAssetBundleList), "/tomcat/slot/api/assetbundle/android/1.0.1/", true,
         "Path : " + rest + "/slot/api/assetbundle/android/1.0.1/"},
        {"asset types", Via<APIGetAssetList>(&M::_apiGetAssetList), "/tomcat/slot/api/asset/all/", true, "Path : " + rest + "/slot/api/asset/all/"},
        {"pay table", Via<APIGetIconsDetail>(&M::_apiGetIconsDetail), "/tomcat/slot/api/casino/1/icons/", true, ""},
        {"store catalogue", Via<APIGetGameProduct>(&M::_apiGetGameProduct), "/tomcat/slot/api/products/android/", true, ""},
        {"promotions", Via<APIGetPromotionInfo>(&M::_apiGetPromotionList), "/tomcat/slot/api/lobby/promotion/", true, ""},
        {"special sale", Via<APIGetSpecialPromotion>(&M::_apiGetSpecialPromotion), "/tomcat/slot/api/products/android/special/", true,
         "Path : " + rest + "/slot/api/products/android/special/"},
        {"theme jackpots", Via<APIGetAllRoomThemeJackpot>(&M::_apiGetAllRoomThemeJackpot), "/tomcat/slot/api/themejackpot/all/", true,
         "Path : " + rest + "/slot/api/themejackpot/all/"},
        {"discount product", Via<APIGetAndroidDiscountProduct>(&M::_apiGetAndroidDiscountProduct), "/tomcat/slot/api/products/android/", true, ""},
        {"item products", Via<APIGetItemProduct>(&M::_apiGetItemProduct), "/tomcat/slot/api/products/item/", true, ""},
        {"development casino", [this] { return Send(casinoTemplate).outcome; }, "/tomcat/slot/api/casino/1/", true, ""},
        {"development room", [this] { return Send(gameTemplate).outcome; }, "/tomcat/slot/api/rooms/101/game/", true, ""},
    };
    const std::string authorization = apiMgr->AuthorizationValue();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearRequests();
        log.Clear();
        auto outcome = c.send();
        EXPECT_EQ(outcome->success, 1) << log.Text();
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].path, c.path);
        EXPECT_EQ(requests[0].query, "");
        EXPECT_EQ(requests[0].body, "");
        EXPECT_EQ(requests[0].Header("Authorization"), c.authorized ? std::optional<std::string>(authorization) : std::nullopt);
        EXPECT_TRUE(c.logged.empty() || log.Contains(c.logged)) << log.Text();
    }
}

// The pay table asks for the selected casino, its id written in decimal.
TEST_F(CatalogueRequestsTest, PayTableAsksForTheSelectedCasino) {
    for (int casinoId : {2, 1}) {
        server.ClearRequests();
        Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId = casinoId;
        EXPECT_EQ(Send<APIGetIconsDetail>(apiMgr->_apiMethods._apiGetIconsDetail).outcome->success, 1);
        ASSERT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(server.Requests()[0].path, "/tomcat/slot/api/casino/" + std::to_string(casinoId) + "/icons/");
    }
}

// The development requests' server is a setting; the session token goes only to the REST host,
// so a request pointed elsewhere goes without it (and this server refuses it).
TEST_F(CatalogueRequestsTest, DevelopmentServerSettingNeverGetsTheSessionToken) {
    const std::string elsewhere = "https://localhost:" + server.BaseUrl().substr(server.BaseUrl().rfind(':') + 1) + "/tomcat";
    struct HostCase {
        std::string hostURL;
        bool authorized;
    };
    for (const HostCase& c : {HostCase{"", true}, HostCase{elsewhere, false}}) {
        SCOPED_TRACE(c.hostURL);
        server.ClearRequests();
        log.Clear();
        casinoTemplate->_hostURL = gameTemplate->_hostURL = c.hostURL;
        EXPECT_EQ(Send(casinoTemplate).outcome->success, c.authorized ? 1 : 0);
        EXPECT_EQ(Send(gameTemplate).outcome->success, c.authorized ? 1 : 0);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        for (const auto& request : requests) EXPECT_EQ(request.Header("Authorization").has_value(), c.authorized);
        EXPECT_EQ(log.Contains("Authorization withheld"), !c.authorized) << log.Text();
    }
}

// The mega-jackpot class keeps the base routine: it says so at Error and sends nothing.
TEST_F(CatalogueRequestsTest, MegaJackpotRequestOnlyLogsThatItWasCalled) {
    auto outcome = Record(false);
    APIGetMegaJackpot::PrepareAPI(APIGetMegaJackpot::Template(apiMgr->_apiMethods._apiGetMegaJackpot), outcome->request);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(log.Contains("Quillamor.API.APIGetMegaJackpot is Called.")) << log.Text();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(outcome->success + outcome->fail, 0);
}

// A 200 KB reply that says "success" and then nests 100,000 arrays deep: the reader refuses it,
// so the attempt fails with the reason and is sent again like any failed one; the retry's reply
// reaches the store.
TEST_F(CatalogueRequestsTest, AReplyNestedTooDeepIsAFailedAttempt) {
    const std::string path = "/tomcat/slot/api/casino/all/";
    const std::string deep = R"({"success":"true","data":)" + quill::testing::NestedArrays(100000) + "}";
    server.InjectFault({.kind = quill::test::FaultKind::Body, .path = path, .body = deep});
    auto outcome = Record(true);
    APIGetAllCasinoNRoom::PrepareAPI(APIGetAllCasinoNRoom::Template(apiMgr->_apiMethods._apiGetAllCasinoNRoom), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success > 0; })) << log.Text();
    EXPECT_EQ(outcome->fail, 1);
    EXPECT_TRUE(log.Contains("Quillamor.API.APIGetAllCasinoNRoom API Response is not JSON : arrays and objects nest deeper than 128 levels"))
        << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Contains("Quillamor.API.APIGetAllCasinoNRoom Retry 1"));
    EXPECT_EQ(server.Requests(path).size(), 2u);
    EXPECT_NE(Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->getCasinoByID("1"), nullptr);
}

}  // namespace
}  // namespace Quillamor::API::Testing
