#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singleton.h"
#include "core/ties/server_mode_source.h"
#include "platform/engine/field_visitor.h"

namespace Quillamor::Mgrs {

// Chooses, when it is created, the server set the game talks to (REST base, JSON host,
// socket.io URL) and writes it into `Common`. The table of server sets is a setting: it comes from
// the application's "settings/server_modes.json", and a scene may replace it.
class ServerModeMgr : public Quillamor::Frameworks::Singleton<ServerModeMgr>, public IServerModeSource {
    QUILL_COMPONENT(ServerModeMgr)
public:
    using ServerMode = Mgrs::ServerMode;

    struct URL_Setting {
        ServerMode mode = ServerMode::DEV;
        std::string ApiHostURL;       // REST base
        std::string ApiHostURL_Json;  // base of the static JSON documents and content bundles
        std::string SocketIoHostURL;

        // Copies the three URLs into Common's host fields.
        void setupURLs() const;
        void Fields(quill::engine::FieldVisitor& v);
    };

    std::string IOSAppID;
    std::string AndroidAppID;
    ServerMode _serverMode = ServerMode::DEV;
    std::string assetBundleVersion = "1.0.1";
    std::vector<URL_Setting> modeSettings;

    // Starts with the table of the settings file.
    ServerModeMgr();

    const std::string& CurrentAppID() const { return AndroidAppID; }
    ServerMode currentServerMode() const override { return _serverMode; }
    const std::string& AssetBundleVersion() const { return assetBundleVersion; }

    // Points the DEV rows at the server at `baseUrl` ("https://host:port"), whose REST base is
    // "/tomcat", whose JSON host is "/json" and which serves socket.io itself: the stand-in server
    // of a local run. Set before the manager's object becomes active.
    void UseDevServer(std::string_view baseUrl);

    // The rows of a settings file ({"modeSettings":[{"mode":"DEV","ApiHostURL":...}, ...]}); a
    // file that cannot be read, or a row that does not fit, is logged and left out.
    static std::vector<URL_Setting> ReadModeSettings(const std::filesystem::path& file);
    static std::filesystem::path ModeSettingsFile();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // Registers the manager and provides the mode; then the first row of the chosen mode sets the
    // hosts. Without one, or when that row names no REST host, the error "[*Wraning] No Server
    // Setting!" and the hosts stay as they are.
    void Awake() override;
};

}  // namespace Quillamor::Mgrs
