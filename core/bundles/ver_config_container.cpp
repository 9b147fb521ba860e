/*
 * Lists the container's fields, and those of its prefab entries, for a field visitor under string
 * keys that match the member names. The base and override groups are visited in the same order,
 * prefabs before the names. It also reduces a prefab entry to the plain casino and name pair.
 */
#include "core/bundles/ver_config_container.h"

// An entry with no theme set still gives a record, with its casino and an empty name.
CasinoConfig VerConfigContainer::CasinoConfigPrefab::ToCasinoConfig() const {
    return {casino_id, config_prefabs != nullptr ? config_prefabs->name() : std::string()};
}

void VerConfigContainer::CasinoConfigPrefab::Fields(quill::engine::FieldVisitor& v) {
    v("casino_id", casino_id);
    v("config_prefabs", config_prefabs);
}

void VerConfigContainer::Fields(quill::engine::FieldVisitor& v) {
    v("version_name", version_name);
    v("base_game_config_prefab", base_game_config_prefab);
    v("base_payline_config_prefab", base_payline_config_prefab);
    v("base_casino_config_prefabs", base_casino_config_prefabs);
    v("base_game_config", base_game_config);
    v("base_payline_config", base_payline_config);
    v("base_casino_configs", base_casino_configs);
    v("override_game_config_prefab", override_game_config_prefab);
    v("override_payline_config_prefab", override_payline_config_prefab);
    v("override_casino_config_prefabs", override_casino_config_prefabs);
    v("override_game_config", override_game_config);
    v("override_payline_config", override_payline_config);
    v("override_casino_configs", override_casino_configs);
}
