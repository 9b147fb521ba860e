#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/provided.h"
#include "core/settings/common.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "server/api/server_mode_mgr.h"
#include "tests/support/temp_folder.h"

namespace Quillamor::Mgrs {
namespace {

using Mode = ServerModeMgr::ServerMode;

// The three addresses compared as one value; an empty Hosts means that none was set.
struct Hosts {
    std::string rest, json, socket;
    bool operator==(const Hosts&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print both sides of a
// failed comparison.
std::ostream& operator<<(std::ostream& out, const Hosts& h) { return out << h.rest << " | " << h.json << " | " << h.socket; }

// The second UAT row has other hosts so that a later row winning would show. AWSPROD has a row
// with empty hosts, OWNPROD has no row, and NOSUCH is no known mode.
constexpr const char* kTable = R"({"modeSettings":[
  {"mode":"DEV","ApiHostURL":"https://dev.test/tomcat","ApiHostURL_Json":"https://dev.test/json","SocketIoHostURL":"wss://dev.test:8003/s"},
  {"mode":"UAT","ApiHostURL":"https://uat.test","ApiHostURL_Json":"https://uat.test","SocketIoHostURL":"wss://uat.test:8081/s"},
  {"mode":"UAT","ApiHostURL":"https://second.test","ApiHostURL_Json":"https://second.test","SocketIoHostURL":""},
  {"mode":"AWSPROD","ApiHostURL":"","ApiHostURL_Json":"","SocketIoHostURL":""},
  {"mode":"NOSUCH","ApiHostURL":"https://x.test"}
]})";

class ServerModeTest : public ::testing::Test {
protected:
    quill::testing::TempFolder application;
    quill::engine::World world;
    quill::engine::ConsoleCapture log;

    void SetUp() override {
        std::filesystem::create_directories(application / "settings");
        ASSERT_TRUE(quill::storage::WriteFileAtomic(application / "settings" / "server_modes.json", kTable));
        quill::storage::DataFolders::SetApplication(application.Path());
        Common::API_HOST_URL = Common::API_HOST_URL_JSON = Common::SOCKET_IO_HOST_URL = "";
    }
    // The folder setting outlives the fixture, so without this later tests would look in a
    // temporary folder that is gone.
    void TearDown() override { quill::storage::DataFolders::SetApplication(quill::storage::DataFolders::DefaultApplication()); }

    // The manager as a scene sets it up: fields first, then the object comes to life.
    static ServerModeMgr* Start(quill::engine::World& scene, Mode mode, const std::string& devServer = {}) {
        auto* object = scene.CreateObject("ServerModeMgr");
        object->SetActive(false);
        auto* mgr = object->AddComponent<ServerModeMgr>();
        mgr->_serverMode = mode;
        // Has to come before activation, which is when the hosts are set; an empty text leaves the
        // DEV row in force.
        if (!devServer.empty()) mgr->UseDevServer(devServer);
        object->SetActive(true);
        return mgr;
    }
    static Hosts Current() { return {Common::API_HOST_URL, Common::API_HOST_URL_JSON, Common::SOCKET_IO_HOST_URL}; }
};

struct ModeCase {
    const char* what;
    Mode mode;
    Hosts hosts;
    bool noSetting;
};

TEST_F(ServerModeTest, TheFirstRowOfTheChosenModeSetsTheHosts) {
    const ModeCase cases[] = {
        {"DEV row", Mode::DEV, {"https://dev.test/tomcat", "https://dev.test/json", "wss://dev.test:8003/s"}, false},
        {"first of two UAT rows", Mode::UAT, {"https://uat.test", "https://uat.test", "wss://uat.test:8081/s"}, false},
        {"no row for the mode", Mode::OWNPROD, {}, true},
        {"a row without a REST host", Mode::AWSPROD, {}, true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        quill::engine::World scene;
        Common::API_HOST_URL = Common::API_HOST_URL_JSON = Common::SOCKET_IO_HOST_URL = "";
        log.Clear();
        Start(scene, c.mode);
        EXPECT_EQ(Current(), c.hosts);
        EXPECT_EQ(log.Contains("[*Wraning] No Server Setting!"), c.noSetting) << log.Text();
        EXPECT_EQ(Quillamor::Frameworks::Provided<IServerModeSource>()->currentServerMode(), c.mode);
    }
    EXPECT_TRUE(log.Contains("unknown mode \"NOSUCH\"")) << "each manager reads the file and reports the bad row";
}

// The local run points DEV at the stand-in server, which serves REST, JSON and socket.io itself.
TEST_F(ServerModeTest, DevServerGivenAtStartReplacesTheDevRow) {
    Start(world, Mode::DEV, "https://127.0.0.1:4443");
    // The given address keeps its host and port: REST and JSON add a path to it, and the socket
    // address swaps https for wss.
    EXPECT_EQ(Current(), (Hosts{"https://127.0.0.1:4443/tomcat", "https://127.0.0.1:4443/json",
                                "wss://127.0.0.1:4443/socket.io/?EIO=4&transport=websocket"}));
}

// The settings file shipped with the game has a row per mode; DEV names a REST host.
TEST_F(ServerModeTest, TheShippedSettingsFileHasEveryMode) {
    auto rows = ServerModeMgr::ReadModeSettings(quill::storage::DataFolders::DefaultApplication() / "settings" /
                                                "server_modes.json");
    std::vector<Mode> modes;
    for (const auto& row : rows) modes.push_back(row.mode);
    // The vectors are compared element by element, so a missing, repeated or reordered row fails;
    // the first row must be DEV.
    EXPECT_EQ(modes, (std::vector<Mode>{Mode::DEV, Mode::AWSUAT, Mode::AWSPROD, Mode::OWNPROD, Mode::UAT}));
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0].ApiHostURL.starts_with("https://")) << rows[0].ApiHostURL;
    // An unknown mode name would be reported in the log, so silence means that each row was
    // understood.
    EXPECT_TRUE(log.Text().empty()) << log.Text();
}

}  // namespace
}  // namespace Quillamor::Mgrs
