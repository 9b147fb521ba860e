#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/framework/singleton.h"

namespace Quillamor::Mgrs {

// A thin wrapper of the preference store: every save writes the store to the disk at once, and
// every load says what a missing key gives.
class PlayerPrefsMgr : public Quillamor::Frameworks::Singleton<PlayerPrefsMgr> {
    QUILL_COMPONENT(PlayerPrefsMgr)
public:
    void SavePlayerPrefs(std::string_view saveKey, bool saveValue);  // stored as 1 or 0
    void SavePlayerPrefs(std::string_view saveKey, int32_t saveValue);
    void SavePlayerPrefs(std::string_view saveKey, float saveValue);
    void SavePlayerPrefs(std::string_view saveKey, std::string saveValue);
    // A text literal is a text, not a bool.
    void SavePlayerPrefs(std::string_view saveKey, const char* saveValue) { SavePlayerPrefs(saveKey, std::string(saveValue)); }

    // True when the stored integer is 1, and when the key is missing.
    bool LoadPlayerPrefsBool(std::string_view loadKey) const;
    int32_t LoadPlayerPrefsInt(std::string_view loadKey) const;      // missing: -1
    float LoadPlayerPrefsFloat(std::string_view loadKey) const;      // missing: -1
    std::string LoadPlayerPrefsString(std::string_view loadKey) const;  // missing: empty

private:
    static void Save();
};

}  // namespace Quillamor::Mgrs
