#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/save_load_setting.h"

// How the player last signed in, kept for the next run in "LoginStatusSetting.txt": one JSON
// object {"Mode":<mode>,"facebookID":"<id>"}. It changes only through changeMode, which saves
// at once.
class LoginStatusSetting : public SaveLoadSetting {
public:
    enum class LoginMode : int32_t { Unknown = 0, Device = 1, Facebook = 2, AppleID = 3 };

    LoginMode Mode = LoginMode::Unknown;
    std::string facebookID;  // the Facebook user's id while Mode is Facebook, else empty

    LoginStatusSetting() : SaveLoadSetting("LoginStatusSetting") {}

    // The world's setting object, taken from its asset library when one was loaded there; else
    // made, registered there and loaded from the player's file (or the default file).
    static std::shared_ptr<LoginStatusSetting> instance();

    // Mode = mode; the Facebook user's id with Facebook, else empty; then saved.
    void changeMode(LoginMode mode);

    void SaveData() override;
    // Reads the player's file, or the default file while there is none, over the current fields
    // (members missing in the file keep their values). A file that does not parse or holds a
    // mode outside the enum is logged and set aside as "<file>.corrupt", and the default file is
    // read in its place; a bad default file leaves the fields as they are.
    void LoadData() override;
    // The application data folder's "txtFiles/defaultLoginSetting.txt".
    std::filesystem::path DefaultPath() const override;

    // The file's text for these values: compact, "Mode" then "facebookID".
    std::string ToJson() const;

private:
    // Applies the file's text; false (and nothing changed) when it does not fit.
    bool ApplyJson(std::string_view text, std::string& problem);
    // Reads one file over the fields; false when it does not fit.
    bool LoadFrom(const std::filesystem::path& file);
};
