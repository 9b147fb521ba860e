#include <gtest/gtest.h>

#include <string>

#include "platform/storage/data_folders.h"
#include "server/api/server_mode_mgr.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/catalogue/api_get_asset_bundle_list.h"
#include "tests/server/state/game/game_stores_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

// Casino "1" twice (the first one counts), casino "2" without rooms.
const char* kCasinos = R"({"success":"true","casinos":[
    {"casinoId":"1","casinoName":"first","rooms":[{"roomId":"101"},{"roomId":"102"}]},
    {"casinoId":"1","casinoName":"second","rooms":[{"roomId":"901"}]},
    {"casinoId":"2","rooms":[]}]})";

struct RoomCase {
    const char* casinoId;
    const char* roomIndex;
    const char* roomId;  // null: no room
};

TEST_F(GameStoresTest, RoomLookupsTakeTheFirstCasinoAndAnIndexInsideItsRooms) {
    ServeRest("slot/api/casino/all/", kCasinos);
    ASSERT_TRUE(Send<Quillamor::API::APIGetAllCasinoNRoom>(apiMgr->_apiMethods._apiGetAllCasinoNRoom));
    auto& rooms = Store(&GameMgr::_allCasinoNRoomHandler);
    ASSERT_NE(rooms.getCasinoByID("1"), nullptr);
    EXPECT_EQ(rooms.getCasinoByID("1")->casinoName, "first");
    EXPECT_EQ(rooms.getCasinoByID("3"), nullptr);
    EXPECT_EQ(rooms.getCasinoByID(""), nullptr);
    const RoomCase cases[] = {
        {"1", "0", "101"}, {"1", "1", "102"}, {"1", "abc", "101"}, {"1", " 1 ", "102"}, {"1", "2", nullptr},
        {"1", "-1", nullptr}, {"2", "0", nullptr}, {"3", "0", nullptr}, {"01", "0", nullptr},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(std::string(c.casinoId) + " / " + c.roomIndex);
        const auto* room = rooms.getRoomByID(c.casinoId, c.roomIndex);
        EXPECT_EQ(room != nullptr ? room->roomId : "none", c.roomId != nullptr ? c.roomId : "none");
    }
    EXPECT_EQ(rooms.getRoomByID(nullptr, "0"), nullptr);
    rooms._selectedCasinoId = 1;
    rooms._selectedRoomIndex = 1;
    EXPECT_EQ(rooms.GetCurrentRoomID(), "102");
    rooms._selectedRoomIndex = 2;
    EXPECT_EQ(rooms.GetCurrentRoomID(), "");
}

// Casino 1 twice (the later entry counts), casino 3 with a name that would leave the cache.
const char* kBundles = R"({"success":"true","urlPath":"bundles/","gameConfig":{"base_game_config":"gameconfig",
    "base_casino_configs":[{"casino_id":"1","asset_bundle_name":"casino1_old"},{"casino_id":"2","asset_bundle_name":"casino2"},
                           {"casino_id":"1","asset_bundle_name":"casino1"},{"casino_id":"3","asset_bundle_name":"../secrets"},
                           {"casino_id":"4","asset_bundle_name":""}]}})";

struct BundleCase {
    int32_t casinoId;
    std::string relative;
    std::string local;  // the file name in the cache; empty: no path
};

TEST_F(GameStoresTest, BundlePathsTakeTheLastEntryAndOnlyPlainNamesReachTheCache) {
    ServeRest("slot/api/assetbundle/android/" + ServerModeMgr::instance()->AssetBundleVersion() + "/", kBundles);
    ASSERT_TRUE(Send<Quillamor::API::APIGetAssetBundleList>(apiMgr->_apiMethods._apiGetAssetBundleList));
    const auto& bundles = Store(&GameMgr::_assetBundleInfoHandler);
    const BundleCase cases[] = {
        {1, "bundles/casino1", "casino1"}, {2, "bundles/casino2", "casino2"}, {3, "bundles/../secrets", ""}, {4, "", ""}, {5, "", ""},
    };
    for (const BundleCase& c : cases) {
        SCOPED_TRACE(c.casinoId);
        log.Clear();
        EXPECT_EQ(bundles.GetCasinoAssetBundleRelativePath(c.casinoId), c.relative);
        EXPECT_TRUE(log.Contains("GetCasinoAssetBundleRelativePath : " + c.relative)) << log.Text();
        const std::string local = c.local.empty() ? "" : (quill::storage::DataFolders::Persistent() / c.local).string();
        EXPECT_EQ(bundles.GetCasinoAssetBundleLocalFullPath(c.casinoId), local);
        EXPECT_TRUE(log.Contains("GetCasinoAssetBundleLocalPath : " + local)) << log.Text();
    }
    EXPECT_EQ(bundles.GetCasinoAssetBundleLocalFullPath(3), "");
    EXPECT_TRUE(log.Contains("Casino 3 names a bundle that is not a plain file name: ../secrets")) << log.Text();
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
