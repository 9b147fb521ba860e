#pragma once

#include "platform/storage/preferences.h"

namespace Quillamor {

// The device's preference store: "preferences.json" in the persistent data folder, loaded on first
// use, and loaded again from the new place when that folder has been changed since. Main thread
// only.
quill::storage::Preferences& PlayerPrefs();

}  // namespace Quillamor
