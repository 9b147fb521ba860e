/*
 * Shares one store and replaces it when the default path changes, so callers should fetch it anew
 * rather than keep the reference.
 */
#include "core/settings/player_prefs.h"

#include <memory>

namespace Quillamor {

quill::storage::Preferences& PlayerPrefs() {
    static std::unique_ptr<quill::storage::Preferences> store;
    const auto file = quill::storage::Preferences::DefaultFile();
    if (store == nullptr || store->File() != file) store = std::make_unique<quill::storage::Preferences>(file);
    return *store;
}

}  // namespace Quillamor
