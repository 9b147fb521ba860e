#include "server/api/server_mode_mgr.h"

#include <algorithm>

#include "core/framework/provided.h"
#include "core/settings/common.h"
#include "platform/data/json_reader.h"
#include "platform/engine/console.h"
#include "platform/net/url.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"

namespace Quillamor::Mgrs {
namespace {

using quill::engine::Console;

// These are the modes a settings row can name; a new ServerMode has to be added here too, or its
// rows are dropped as unknown.
constexpr ServerMode kModes[] = {ServerMode::DEV, ServerMode::AWSUAT, ServerMode::AWSPROD, ServerMode::OWNPROD,
                                 ServerMode::UAT};

bool ModeNamed(std::string_view name, ServerMode& mode) {
    auto found = std::find_if(std::begin(kModes), std::end(kModes), [&](ServerMode m) { return ServerModeName(m) == name; });
    if (found == std::end(kModes)) return false;
    mode = *found;
    return true;
}

// "https://host:port" -> "wss://host:port/socket.io/?EIO=4&transport=websocket".
std::string SocketIoUrlOf(std::string_view baseUrl) {
    const std::string secure = "https://";
    std::string url(baseUrl);
    url = url.starts_with(secure) ? "wss://" + url.substr(secure.size()) : "ws://" + url.substr(url.find("://") + 3);
    return quill::net::JoinUrl(url, "socket.io/?EIO=4&transport=websocket");
}

}  // namespace

// All three hosts are overwritten, even by empty text; Awake tests only the REST host before
// calling this.
void ServerModeMgr::URL_Setting::setupURLs() const {
    Common::API_HOST_URL = ApiHostURL;
    Common::API_HOST_URL_JSON = ApiHostURL_Json;
    Common::SOCKET_IO_HOST_URL = SocketIoHostURL;
}

void ServerModeMgr::URL_Setting::Fields(quill::engine::FieldVisitor& v) {
    v("mode", mode);
    v("ApiHostURL", ApiHostURL);
    v("ApiHostURL_Json", ApiHostURL_Json);
    v("SocketIoHostURL", SocketIoHostURL);
}

ServerModeMgr::ServerModeMgr() : modeSettings(ReadModeSettings(ModeSettingsFile())) {}

std::filesystem::path ServerModeMgr::ModeSettingsFile() {
    return quill::storage::DataFolders::Application() / "settings" / "server_modes.json";
}

std::vector<ServerModeMgr::URL_Setting> ServerModeMgr::ReadModeSettings(const std::filesystem::path& file) {
    auto text = quill::storage::ReadTextFile(file);
    // A failed read is turned into a failed parse, so the one test below covers both. A file
    // holding just [] does parse, and is reported as not a JSON object.
    auto document = text ? quill::data::ParseJson(*text) : quill::data::Result<quill::data::Json>::Fail(text.error());
    if (!document || !document->is_object()) {
        Console::Error("Server modes " + file.string() + ": " + (document ? "not a JSON object" : document.error()));
        return {};
    }
    struct FileRow {
        // The mode stays text until ModeNamed translates it. The setting's own mode starts as DEV,
        // so a row with an unknown name must be dropped or it would pass for a DEV row.
        std::string mode;
        URL_Setting setting;
    };
    std::vector<FileRow> fileRows;
    quill::data::JsonReader reader(*document);
    reader.ReadArray("modeSettings", fileRows, [](quill::data::JsonReader& row, FileRow& read) {
        row.ReadTextFields({{"mode", &read.mode},
                            {"ApiHostURL", &read.setting.ApiHostURL},
                            {"ApiHostURL_Json", &read.setting.ApiHostURL_Json},
                            {"SocketIoHostURL", &read.setting.SocketIoHostURL}});
    });
    // A reading problem is logged but does not end the method; the rows collected so far are still
    // used.
    if (!reader.Ok()) Console::Error("Server modes " + file.string() + ": " + reader.Problem());
    std::vector<URL_Setting> rows;
    for (FileRow& row : fileRows) {
        if (ModeNamed(row.mode, row.setting.mode)) {
            rows.push_back(std::move(row.setting));
        } else {
            Console::Error("Server modes " + file.string() + ": unknown mode \"" + row.mode + "\"");
        }
    }
    return rows;
}

void ServerModeMgr::UseDevServer(std::string_view baseUrl) {
    URL_Setting dev{ServerMode::DEV, quill::net::JoinUrl(baseUrl, "tomcat"), quill::net::JoinUrl(baseUrl, "json"),
                    SocketIoUrlOf(baseUrl)};
    // Every DEV row goes, not just the first, so the new one is the only DEV row left; rows of
    // other modes keep their order.
    std::erase_if(modeSettings, [](const URL_Setting& row) { return row.mode == ServerMode::DEV; });
    modeSettings.insert(modeSettings.begin(), std::move(dev));
}

void ServerModeMgr::Fields(quill::engine::FieldVisitor& v) {
    v("IOSAppID", IOSAppID);
    v("AndroidAppID", AndroidAppID);
    v("_serverMode", _serverMode);
    v("assetBundleVersion", assetBundleVersion);
    v("modeSettings", modeSettings);
}

void ServerModeMgr::Awake() {
    Singleton::Awake();
    Quillamor::Frameworks::Provide<IServerModeSource>(this);
    auto row = std::find_if(modeSettings.begin(), modeSettings.end(),
                            [this](const URL_Setting& setting) { return setting.mode == _serverMode; });
    // A row without a REST host (the production row ships empty) would send every request to a
    // relative address; it is reported like a missing row.
    if (row == modeSettings.end() || row->ApiHostURL.empty()) {
        Console::Error("[*Wraning] No Server Setting!");
        return;
    }
    row->setupURLs();
}

}  // namespace Quillamor::Mgrs
