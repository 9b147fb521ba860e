/*
 * Reads and writes on/off switches through the preferences manager, which is looked up anew on
 * each call, so both functions work whether or not the scene has one.
 */
#include "core/audio/sound_switch.h"

#include <string>

#include "core/settings/player_prefs_mgr.h"
#include "platform/engine/console.h"

namespace Quillamor::Mgrs {

namespace {

PlayerPrefsMgr* Prefs(std::string_view key) {
    PlayerPrefsMgr* prefs = PlayerPrefsMgr::instance();
    if (prefs == nullptr) quill::engine::Console::Error("No PlayerPrefsMgr in the scene for the sound switch " + std::string(key));
    return prefs;
}

}  // namespace

bool LoadSoundSwitch(std::string_view key) {
    PlayerPrefsMgr* prefs = Prefs(key);
    // The null test must stay first: it yields true without touching the manager.
    return prefs == nullptr || prefs->LoadPlayerPrefsBool(key);
}

void SaveSoundSwitch(std::string_view key, bool isOn) {
    if (PlayerPrefsMgr* prefs = Prefs(key)) prefs->SavePlayerPrefs(key, isOn);
}

}  // namespace Quillamor::Mgrs
