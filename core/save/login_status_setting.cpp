#include "core/save/login_status_setting.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/facebook_user_source.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLogError;
using LoginMode = LoginStatusSetting::LoginMode;

constexpr const char* kModeKey = "Mode";
constexpr const char* kFacebookIdKey = "facebookID";

// Accepts whole numbers from 0 to 3: 2 gives Facebook, while 4, -1 and the text "2" give nothing.
// The range is checked on 64 bits before the cast, so a huge number cannot shrink into a valid
// mode. A mode added after `AppleID` needs the upper bound moved.
std::optional<LoginMode> ModeOf(const quill::data::Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t mode = value.get<int64_t>();
    if (mode < static_cast<int64_t>(LoginMode::Unknown) || mode > static_cast<int64_t>(LoginMode::AppleID)) return std::nullopt;
    return static_cast<LoginMode>(mode);
}

std::string FacebookUserId() {
    const auto* facebook = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IFacebookUserSource>();
    return facebook != nullptr ? facebook->FacebookUserId() : std::string();
}

// A setting made without a world (tools, early start-up) is kept here.
std::shared_ptr<LoginStatusSetting>& WorldlessInstance() {
    static std::shared_ptr<LoginStatusSetting> setting;
    return setting;
}

}  // namespace

std::shared_ptr<LoginStatusSetting> LoginStatusSetting::instance() {
    const bool inWorld = quill::engine::World::HasCurrent();
    // The worldless object is reused only while there is no world; inside a world the asset
    // library alone is asked.
    if (!inWorld && WorldlessInstance() != nullptr) return WorldlessInstance();
    if (inWorld) {
        auto& assets = quill::engine::World::Current().assets();
        if (auto loaded = assets.Find<LoginStatusSetting>("LoginStatusSetting")) return loaded;
    }
    auto made = std::make_shared<LoginStatusSetting>();
    if (inWorld) {
        quill::engine::World::Current().assets().Add(made);
    } else {
        WorldlessInstance() = made;
    }
    // Only an object made here is loaded; one found in the library is returned with the values it
    // has. Registering first means that a call to `instance` during the load gets this object, not
    // a second one.
    made->LoadData();
    return made;
}

void LoginStatusSetting::changeMode(LoginMode mode) {
    Mode = mode;
    // The id can be empty in Facebook mode too, when no source is provided or nobody is signed in.
    facebookID = mode == LoginMode::Facebook ? FacebookUserId() : std::string();
    SaveData();
}

std::filesystem::path LoginStatusSetting::DefaultPath() const {
    return quill::storage::DataFolders::Application() / "txtFiles/defaultLoginSetting.txt";
}

std::string LoginStatusSetting::ToJson() const {
    // The mode is stored as its number, for example {"Mode":2,"facebookID":"123"}, so renumbering
    // the enum would change the meaning of files already saved.
    quill::data::OrderedJson document{{kModeKey, static_cast<int32_t>(Mode)}, {kFacebookIdKey, facebookID}};
    return quill::data::WriteJson(document);
}

void LoginStatusSetting::SaveData() {
    const std::filesystem::path path = JsonPath();
    // The folder must exist before the write. A failure of either step ends in the same error log,
    // and the fields in memory keep their new values.
    auto saved = quill::storage::EnsureFolder(path.parent_path());
    if (saved) saved = quill::storage::WriteFileAtomic(path, ToJson());
    if (!saved) {
        quill::engine::Console::Error("GameInfo- Save " + name() + " failed: " + saved.error());
        return;
    }
    quill::engine::Console::Info("GameInfo- Save " + name() + " to Json file to path: " + path.string());
}

bool LoginStatusSetting::ApplyJson(std::string_view text, std::string& problem) {
    auto parsed = quill::data::ParseJson(text);
    if (!parsed) {
        problem = parsed.error();
        return false;
    }
    const quill::data::Json& document = *parsed;
    if (!document.is_object()) {
        problem = "not a JSON object";
        return false;
    }
    std::optional<LoginMode> mode;
    // A missing "Mode" is accepted and leaves `mode` empty; a present one must convert, so 9
    // rejects the whole file.
    if (auto it = document.find(kModeKey); it != document.end() && !(mode = ModeOf(*it))) {
        problem = "\"Mode\" is not a login mode: " + it->dump();
        return false;
    }
    auto id = document.find(kFacebookIdKey);
    if (id != document.end() && !id->is_string()) {
        problem = "\"facebookID\" is not a text";
        return false;
    }
    // Assignment starts only after both members have passed, so a file with a good mode and a bad
    // id changes neither field.
    if (mode) Mode = *mode;
    if (id != document.end()) facebookID = id->get<std::string>();
    return true;
}

bool LoginStatusSetting::LoadFrom(const std::filesystem::path& file) {
    auto text = quill::storage::ReadTextFile(file);
    std::string problem = text ? std::string() : text.error();
    if (text && ApplyJson(*text, problem)) {
        quill::engine::Console::Info("GameInfo- Load " + name() + " from Json file with path: " + file.string());
        return true;
    }
    GameLogError(DebugMsgCategory::GameInfo, "Login setting " + file.string() + " is unreadable (" + problem + ")");
    return false;
}

void LoginStatusSetting::LoadData() {
    const std::filesystem::path player = JsonPath();
    if (quill::storage::FileExists(player)) {
        if (LoadFrom(player)) return;
        // The default is not written back here, so the player has no file at this path until the
        // next save.
        GameLogError(DebugMsgCategory::GameInfo, "Login setting reset to the default, " + quill::storage::MoveAsideForLog(player));
    }
    if (const std::filesystem::path fallback = DefaultPath(); quill::storage::FileExists(fallback)) LoadFrom(fallback);
}
