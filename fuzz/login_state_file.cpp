// The login-state file (core/save/login_status_setting.*): the input is "<player's file>" or
// "<player's file>\0<default file>". The setting reads them as at start-up; it must end with a
// login mode of the enum, keep the player's file or set it aside whole, and read back what it
// writes.
#include <string>

#include "core/save/login_status_setting.h"
#include "fuzz/fuzz_support.h"
#include "platform/storage/data_folders.h"

namespace quill::fuzz {
namespace {

bool KnownMode(LoginStatusSetting::LoginMode mode) {
    const auto value = static_cast<int32_t>(mode);
    return value >= static_cast<int32_t>(LoginStatusSetting::LoginMode::Unknown) &&
           value <= static_cast<int32_t>(LoginStatusSetting::LoginMode::AppleID);
}

void Check(const ScratchFolder& scratch, std::string_view input) {
    scratch.Clear();
    const size_t split = input.find('\0');
    const std::string_view playerText = input.substr(0, split);
    LoginStatusSetting setting;
    const std::filesystem::path playerFile = setting.JsonPath();
    WriteFile(playerFile, playerText);
    if (split != std::string_view::npos) WriteFile(setting.DefaultPath(), input.substr(split + 1));

    setting.LoadData();
    Require(KnownMode(setting.Mode), "the login mode is one of the enum");
    if (std::filesystem::exists(playerFile)) {
        Require(ReadFile(playerFile) == playerText, "reading the player's file leaves it as it was");
    } else {
        Require(HoldsFileWith(playerFile.parent_path(), playerText), "a player's file set aside keeps its bytes");
    }

    WriteFile(playerFile, setting.ToJson());
    LoginStatusSetting again;
    again.LoadData();
    Require(again.Mode == setting.Mode && again.facebookID == setting.facebookID, "the setting reads back what it writes");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill::fuzz;
    static const ScratchFolder scratch;
    static const bool pointed = [] {
        quill::storage::DataFolders::SetPersistent(scratch.Path() / "persistent");
        quill::storage::DataFolders::SetApplication(scratch.Path() / "application");
        return true;
    }();
    (void)pointed;
    Check(scratch, Text(data, size));
    return 0;
}
