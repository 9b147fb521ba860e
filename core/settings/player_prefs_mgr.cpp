/*
 * Passes typed saves and loads on to the shared preference store, fetched anew for each call, and
 * follows each save with a write to disk.
 */
#include "core/settings/player_prefs_mgr.h"

#include "core/settings/player_prefs.h"
#include "platform/engine/console.h"

namespace Quillamor::Mgrs {

void PlayerPrefsMgr::Save() {
    // A failed write is only logged; the caller gets no result.
    if (auto saved = PlayerPrefs().Save(); !saved.ok()) quill::engine::Console::Error("Preferences not saved: " + saved.error());
}

// The int literals select the int32_t overload, so LoadPlayerPrefsInt reads a saved true as 1.
void PlayerPrefsMgr::SavePlayerPrefs(std::string_view saveKey, bool saveValue) { SavePlayerPrefs(saveKey, saveValue ? 1 : 0); }

void PlayerPrefsMgr::SavePlayerPrefs(std::string_view saveKey, int32_t saveValue) {
    PlayerPrefs().SetInt(saveKey, saveValue);
    Save();
}

void PlayerPrefsMgr::SavePlayerPrefs(std::string_view saveKey, float saveValue) {
    PlayerPrefs().SetFloat(saveKey, saveValue);
    Save();
}

void PlayerPrefsMgr::SavePlayerPrefs(std::string_view saveKey, std::string saveValue) {
    PlayerPrefs().SetString(saveKey, std::move(saveValue));
    Save();
}

// A stored 0 or 2 both give false, since only 1 counts as true.
bool PlayerPrefsMgr::LoadPlayerPrefsBool(std::string_view loadKey) const { return PlayerPrefs().GetInt(loadKey, 1) == 1; }
// A stored -1 can't be told from a missing key.
int32_t PlayerPrefsMgr::LoadPlayerPrefsInt(std::string_view loadKey) const { return PlayerPrefs().GetInt(loadKey, -1); }
float PlayerPrefsMgr::LoadPlayerPrefsFloat(std::string_view loadKey) const { return PlayerPrefs().GetFloat(loadKey, -1.0f); }
std::string PlayerPrefsMgr::LoadPlayerPrefsString(std::string_view loadKey) const { return PlayerPrefs().GetString(loadKey, ""); }

}  // namespace Quillamor::Mgrs
