#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/framework/provided.h"
#include "platform/data/date_time.h"
#include "tests/server/requests/catalogue/catalogue_fixture.h"

namespace Quillamor::API::Testing {
namespace {

using Texts = std::vector<std::string>;
using quill::engine::Vec3;

class CatalogueRecordsTest : public CatalogueTest {
protected:
    // Sends the request and checks that its record reached the handler itself, not a copy.
    template <class T, class Handler, class Kept>
    std::shared_ptr<typename T::ResponseData> Stored(Quillamor::Mgrs::APIMgr::APIMethod::Slot Quillamor::Mgrs::APIMgr::APIMethod::*field,
                                                     quill::engine::Ref<Handler> Quillamor::Mgrs::GameMgr::*handler, Kept Handler::*kept) {
        auto call = Send<T>(apiMgr->_apiMethods.*field);
        EXPECT_NE(call.record, nullptr) << log.Text();
        EXPECT_EQ(Store(handler)->*kept, call.record);
        return call.record != nullptr ? call.record : std::make_shared<typename T::ResponseData>();
    }
};

struct RecordCase {
    const char* what;
    std::function<void()> check;
};

// Each reply of the stand-in server's catalogue, read into its record member by member (every
// value kept as the server's text) and handed to its store.
TEST_F(CatalogueRecordsTest, EachReplyLandsInItsRecordAndStore) {
    using M = Quillamor::Mgrs::APIMgr::APIMethod;
    using G = Quillamor::Mgrs::GameMgr;
    const RecordCase cases[] = {
        {"game config", [&] {
             auto r = Stored<APIGetGameConfig>(&M::_apiGetGameConfig, &G::_gameConfigerHandler, &Quillamor::Mgrs::GameMgr_GameConfigHandler::_gameConfigInfo);
             EXPECT_EQ(Texts({r->androidMinSupportVersion, r->androidCurrentSupportVersion, r->iOSMinSupportVersion}),
                       Texts({"1.0.0", "1.0.0", "1.0.0"}));
             EXPECT_EQ(r->androidAppUpdateURL, "https://play.google.com/store/apps/details?id=com.quillamor.slots");
             EXPECT_EQ(Texts({r->maintenance.isMaintenance, r->maintenance.title}), Texts({"false", "Maintenance"}));
             ASSERT_EQ(r->specialDate.size(), 1u);
             ASSERT_EQ(r->regularDate.size(), 1u);
             EXPECT_EQ(Texts({r->specialDate[0].date, r->specialDate[0].title}), Texts({"2026-12-24", "Christmas Eve"}));
             EXPECT_EQ(Texts({r->regularDate[0].type, r->regularDate[0].date}), Texts({"weekly", "6"}));
         }},
        {"casinos and rooms", [&] {
             auto r = Stored<APIGetAllCasinoNRoom>(&M::_apiGetAllCasinoNRoom, &G::_allCasinoNRoomHandler,
                                                   &Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler::_casinoNRoomInfo);
             EXPECT_EQ(r->success, "true");
             ASSERT_EQ(r->casinos.size(), 2u);
             const auto& open = r->casinos[0];
             EXPECT_EQ(Texts({open.casinoId, open.casinoType, open.minLevelNumber, open.casinoMaxBetPayLine}), Texts({"1", "NORMAL", "1", "50"}));
             ASSERT_EQ(open.rooms.size(), 3u);
             EXPECT_EQ(Texts({open.rooms[1].roomId, open.rooms[1].tournament, open.rooms[1].jackpot}), Texts({"102", "true", "false"}));
             EXPECT_EQ(Texts({open.rooms[2].jackpot, open.rooms[2].maxBetAmount}), Texts({"true", "25000.5"}));
             EXPECT_EQ(open.rooms[2].betPayLineAmount, Texts({"1000", "2500", "10000", "25000.5"}));
             EXPECT_EQ(open.rooms[2].betPayLine, Texts({"10", "25", "50"}));
             EXPECT_EQ(Texts({r->casinos[1].casinoId, r->casinos[1].minLevelNumber}), Texts({"2", "20"}));
         }},
        {"bundle list", [&] {
             auto r = Stored<APIGetAssetBundleList>(&M::_apiGetAssetBundleList, &G::_assetBundleInfoHandler,
                                                    &Quillamor::Mgrs::GameMgr_AssetBundleInfoHandler::_assetBundleListInfo);
             EXPECT_EQ(Texts({r->urlPath, r->gameConfig.base_game_config, r->gameConfig.version_name}), Texts({"bundles/", "gameconfig", "1.0.1"}));
             const auto casino = r->gameConfig.getBasicCasinoConfigByID("1");
             ASSERT_TRUE(casino.has_value());
             EXPECT_EQ(casino->asset_bundle_name, "golden_quill");
             EXPECT_FALSE(r->gameConfig.getBasicCasinoConfigByID("01").has_value());
             EXPECT_FALSE(r->gameConfig.getOverrideCasinoConfigByID("1").has_value());
             const auto* source = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IAssetBundleListSource>();
             ASSERT_NE(source, nullptr);
             const auto list = source->AssetBundleList();
             ASSERT_TRUE(list.has_value());
             EXPECT_EQ(Texts({list->urlPath, list->base_game_config}), Texts({"bundles/", "gameconfig"}));
         }},
        {"asset types", [&] {
             auto r = Stored<APIGetAssetList>(&M::_apiGetAssetList, &G::_assetListHandler, &Quillamor::Mgrs::GameMgr_AssetListHandler::_assetInfoList);
             const auto& a = r->assets;
             EXPECT_EQ(Texts({a.CHIP.name, a.CHIP.key, a.GEM.name, a.VIPPT.name, a.ROULETTE.key}),
                       Texts({"Coins", "chip", "Gems", "VIP Points", "roulette"}));
             for (const auto* info : {&a.REWARDITEM01, &a.REWARDITEM02, &a.REWARDITEM03, &a.REWARDITEM04, &a.EXPITEM01, &a.EXPITEM02,
                                      &a.EXPITEM03, &a.EXPITEM04})
                 EXPECT_FALSE(info->name.empty());
         }},
        {"pay table", [&] {
             auto r = Stored<APIGetIconsDetail>(&M::_apiGetIconsDetail, &G::_casinoIconsDetailHandler,
                                                &Quillamor::Mgrs::GameMgr_CasinoIconsDetailHandler::_casinoIconDetailInfo);
             ASSERT_EQ(r->normal.size(), 5u);
             ASSERT_EQ(r->wild.size() + r->scatter.size() + r->bonus.size(), 3u);
             EXPECT_EQ(Texts({r->wild[0].iconId, r->wild[0].oddsX5, r->wild[0].oddsX2}), Texts({"11", "1000", "5"}));
             EXPECT_EQ(Texts({r->normal[4].description, r->normal[4].oddsX3}), Texts({"Candle", "2.5"}));
             EXPECT_EQ(r->bonus[0].iconId, "13");
         }},
        {"store catalogue", [&] {
             auto r = Stored<APIGetGameProduct>(&M::_apiGetGameProduct, &G::_gameProductHandler, &Quillamor::Mgrs::GameMgr_GameProductHandler::_gameProduct);
             for (const auto* group : {&r->chip, &r->propsExp, &r->vip, &r->lvup, &r->dbUpRoulette, &r->propsReward, &r->renew, &r->festival,
                                       &r->special, &r->first, &r->piggyBank})
                 EXPECT_FALSE(group->empty());
             ASSERT_EQ(r->chip.size(), 5u);
             EXPECT_EQ(r->chip[3].adminChoice, "TRUE");  // the server's flags come in any letter case
             const auto& huge = r->chip[2];
             EXPECT_EQ(Texts({huge.id, huge.assetAmount, huge.price, huge.adminChoice, huge.factor, huge.assetTypeCode}),
                       Texts({"quill.chip.huge", "25000000000000000000", "99.99", "true", "2.5", "CHIP"}));
             EXPECT_EQ(huge.subAssetTypeCode, Texts({"VIPPT", "GEM"}));
             EXPECT_EQ(r->piggyBank[0].id, "quill.piggy.break");
         }},
        {"special sale", [&] {
             auto r = Stored<APIGetSpecialPromotion>(&M::_apiGetSpecialPromotion, &G::_specialPromotionHandler,
                                                     &Quillamor::Mgrs::GameMgr_SpecialPromotionHandler::_specialPromotionlInfo);
             EXPECT_TRUE(Store(&G::_specialPromotionHandler)->_isInitized);
             EXPECT_EQ(Texts({r->special.id, r->special.price, r->special.chipsAmount}), Texts({"quill.special.sale", "4.99", "2000000"}));
             EXPECT_EQ(quill::data::ParseServerDate(r->special.endDate) - quill::data::ParseServerDate(r->sysDate), 48 * 3600 * 1000);
             ASSERT_EQ(r->lobbyBanner.size(), 2u);
             EXPECT_EQ(r->lobbyBanner[1].id, "quill.festival.pack");
         }},
        {"theme jackpots", [&] {
             auto r = Stored<APIGetAllRoomThemeJackpot>(&M::_apiGetAllRoomThemeJackpot, &G::_allRoomThemeJackpotHandler,
                                                        &Quillamor::Mgrs::GameMgr_AllRoomThemeJackpotHandler::_allRoomThemeJackpotData);
             EXPECT_TRUE(Store(&G::_allRoomThemeJackpotHandler)->_isInited);
             ASSERT_EQ(r->themeJackpotList.size(), 2u);
             EXPECT_EQ(Texts({r->themeJackpotList[0].casino, r->themeJackpotList[0].themeJackpot}), Texts({"1", "1000000"}));
             EXPECT_EQ(r->themeJackpotList[1].casino, "2");
         }},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

// The promotions in the server's order: the constructor defaults stand where a promotion leaves
// members out, and a button position that does not parse counts 0 where it fails.
TEST_F(CatalogueRecordsTest, PromotionsKeepTheirDefaultsAndReadTheirButtonPosition) {
    auto r = Stored<APIGetPromotionInfo>(&Quillamor::Mgrs::APIMgr::APIMethod::_apiGetPromotionList, &Quillamor::Mgrs::GameMgr::_promotionInfoHandler,
                                         &Quillamor::Mgrs::GameMgr_PromotionInfoHandler::_responseData);
    EXPECT_EQ(Texts({r->playerType, r->refreshTimeMin}), Texts({"NORMAL", "30"}));
    EXPECT_GT(quill::data::ParseServerDate(r->sysDate), quill::data::kEarliestDate);
    // 501 and 502, one per kind of target (601 to 607), then the banners 503 (no auto-run) and 504 (no picture)
    ASSERT_EQ(r->promotion.size(), 11u);
    const auto& full = r->promotion[0];
    const auto& sparse = r->promotion[1];
    EXPECT_EQ(Texts({full.promotionId, sparse.promotionId}), Texts({"501", "502"}));
    struct Defaults {
        const APIGetPromotionInfo::PromotionInfo* promotion;
        Texts expected;  // reActiveTimeSec, buttonTextColor, ignoreAutorun, alwaysExist
        Vec3 position;
    };
    for (const Defaults& d : {Defaults{&full, {"1200", "FFFFFFFF", "true", "true"}, {120, -240.5f, 0}},
                              Defaults{&sparse, {"600", "0000000", "false", "false"}, {12.5f, 0, 0}}}) {
        SCOPED_TRACE(d.promotion->promotionId);
        const auto& p = *d.promotion;
        EXPECT_EQ(Texts({p.reActiveTimeSec, p.buttonTextColor, p.ignoreAutorun, p.alwaysExist}), d.expected);
        EXPECT_EQ(p.buttonPosition.position(), d.position);
    }
    EXPECT_EQ(full.detail.playerGiftId, Texts({"7001", "7002"}));
    ASSERT_EQ(full.detail.asset.size(), 2u);
    EXPECT_EQ(Texts({full.detail.asset[1].assetAmount, full.detail.asset[1].assetType}), Texts({"10", "VIPPT"}));
    EXPECT_TRUE(sparse.detail.asset.empty());
}

// A promotion file's address is the REST host and its path, joined by the URL rules; the image
// the server names is there.
TEST_F(CatalogueRecordsTest, PromotionFilesAreFetchedFromTheRestHost) {
    using Files = APIGetPromotionInfo::PromotionFilesContainer;
    const std::string banner = server.RestBase() + "/slot/files/promotion/welcome_banner.png";
    struct UrlCase {
        std::string path;
        std::optional<std::string> url;
    };
    for (const UrlCase& c : {UrlCase{"slot/files/promotion/welcome_banner.png", banner}, UrlCase{"/slot/files/promotion/welcome_banner.png", banner},
                             UrlCase{"", std::nullopt}}) {
        SCOPED_TRACE(c.path);
        const quill::net::Url url = Files::FileUrl(c.path);
        EXPECT_EQ(url.ok() ? std::optional<std::string>(url.text()) : std::nullopt, c.url);
    }
    const std::string saved = Common::API_HOST_URL;
    Common::API_HOST_URL = "";
    EXPECT_FALSE(Files::FileUrl("slot/files/promotion/welcome_banner.png").ok());
    Common::API_HOST_URL = saved;

    auto r = Send<APIGetPromotionInfo>(apiMgr->_apiMethods._apiGetPromotionList).record;
    ASSERT_NE(r, nullptr);
    std::optional<quill::net::HttpReply> image;
    GameHttp::Of(world).client().Send(quill::net::HttpRequest::Get(Files::FileUrl(r->promotion[0].urlFiles.bannerImg)),
                                      [&image](quill::net::HttpReply reply) { image = std::move(reply); });
    ASSERT_TRUE(StepUntil([&] { return image.has_value(); }));
    EXPECT_EQ(image->status, 200);
    EXPECT_EQ(image->body.substr(1, 3), "PNG");
}

// The bundle list names bundles the JSON host has: the bundle cache fetches the game-config
// bundle it names and loads it.
TEST_F(CatalogueRecordsTest, BundleListLeadsTheCacheToTheGameConfigBundle) {
    auto* object = world.CreateObject("AssetBundleMgr");
    auto* handler = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr_AssetBundleGameConfigHandler>();
    auto* bundles = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr>();
    bundles->_gameConfigABHandler = handler;
    ASSERT_EQ(Send<APIGetAssetBundleList>(apiMgr->_apiMethods._apiGetAssetBundleList).outcome->success, 1);
    bool done = false;
    bundles->PrepareGameConfig([&done](float, bool finished) { done = done || finished; });
    ASSERT_TRUE(StepUntil([&] { return done; })) << log.Text();
    EXPECT_NE(bundles->GetGameConfigAB(), nullptr) << log.Text();
    EXPECT_EQ(server.Requests("/json/bundles/gameconfig").size(), 1u);
}

// A scene whose store lacks the handler still gets the reply read, and says what is missing.
TEST_F(CatalogueRecordsTest, MissingStoreHandlerIsReported) {
    gameMgr->_assetListHandler = nullptr;
    auto call = Send<APIGetAssetList>(apiMgr->_apiMethods._apiGetAssetList);
    EXPECT_EQ(call.outcome->success, 1);
    ASSERT_NE(call.record, nullptr);
    EXPECT_EQ(call.record->assets.CHIP.name, "Coins");
    EXPECT_TRUE(log.Contains("GameMgr has no GameMgr_AssetListHandler set")) << log.Text();
}

// A casino's bundle is the first entry of its id, compared as text; an id no entry has gives none.
TEST(CasinoConfigLookup, FirstEntryOfTheIdOrNone) {
    const auto document = quill::data::ParseJson(R"({"base_casino_configs":[
        {"casino_id":"1","asset_bundle_name":"first"},{"casino_id":"2","asset_bundle_name":"only"},
        {"casino_id":"1","asset_bundle_name":"second"}],"override_casino_configs":[{"casino_id":"2","asset_bundle_name":"override"}]})");
    ASSERT_TRUE(document.ok());
    APIGetAssetBundleList::GameConfig list;
    quill::data::JsonReader reader(*document);
    list.Read(reader);
    ASSERT_TRUE(reader.Ok()) << reader.Problem();
    const std::pair<const char*, std::optional<std::string>> cases[] = {{"1", "first"}, {"2", "only"}, {"9", std::nullopt}, {"01", std::nullopt}, {"", std::nullopt}};
    for (const auto& [id, bundle] : cases) {
        SCOPED_TRACE(id);
        const auto found = list.getBasicCasinoConfigByID(id);
        EXPECT_EQ(found ? std::optional<std::string>(found->asset_bundle_name) : std::nullopt, bundle);
    }
    const auto overridden = list.getOverrideCasinoConfigByID("2");
    ASSERT_TRUE(overridden.has_value());
    EXPECT_EQ(overridden->asset_bundle_name, "override");
}

// The classes no flow sends read their replies into the records they keep.
TEST_F(CatalogueRecordsTest, UnsentClassesKeepTheirReplies) {
    auto discount = Send<APIGetAndroidDiscountProduct>(apiMgr->_apiMethods._apiGetAndroidDiscountProduct).record;
    auto items = Send<APIGetItemProduct>(apiMgr->_apiMethods._apiGetItemProduct).record;
    auto casino = Send(casinoTemplate).record;
    auto game = Send(gameTemplate).record;
    ASSERT_TRUE(discount && items && casino && game) << log.Text();
    EXPECT_EQ(Texts({discount->success, discount->productId}), Texts({"true", ""}));
    ASSERT_EQ(items->products.size(), 2u);
    EXPECT_EQ(Texts({items->products[1].productId, items->products[1].priceUnit, items->products[1].productPrice}),
              Texts({"item.reward.1", "GEM", "35"}));
    EXPECT_EQ(Texts({casino->casinoId, casino->casinoName, casino->casinoAssetBundlePath}), Texts({"1", "Golden Quill", "bundles/golden_quill"}));
    ASSERT_EQ(casino->reel.size(), 5u);
    ASSERT_EQ(game->reel.size(), 5u);
    EXPECT_EQ(game->reel[0].line, Texts({"1", "2", "3", "11", "4", "5"}));
    ASSERT_EQ(game->scatter.size(), 1u);
    EXPECT_EQ(Texts({game->scatter[0].id, game->scatter[0].qty, game->bonus[0].id}), Texts({"12", "3", "13"}));
}

}  // namespace
}  // namespace Quillamor::API::Testing
