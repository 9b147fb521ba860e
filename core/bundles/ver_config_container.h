#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bundles/casino_config.h"
#include "core/bundles/game_config.h"
#include "platform/engine/component.h"

// The content of one version's bundle list as set up in the editor: the configurations
// themselves and the bundle names they are published under, base and override. No flow reads it.
// The pay-line table and the casino themes belong to the slot room, so they are held here as
// plain assets.
class VerConfigContainer : public quill::engine::Component {
    QUILL_COMPONENT(VerConfigContainer)
public:
    struct CasinoConfigPrefab {
        std::string casino_id;
        std::shared_ptr<quill::engine::Asset> config_prefabs;  // the casino's theme

        // The casino and the name of its theme asset, which is its bundle's name.
        CasinoConfig ToCasinoConfig() const;
        void Fields(quill::engine::FieldVisitor& v);
    };

    std::string version_name;
    std::shared_ptr<GameConfig> base_game_config_prefab;
    std::shared_ptr<quill::engine::Asset> base_payline_config_prefab;
    std::vector<CasinoConfigPrefab> base_casino_config_prefabs;
    std::string base_game_config;
    std::string base_payline_config;
    std::vector<CasinoConfig> base_casino_configs;
    std::shared_ptr<GameConfig> override_game_config_prefab;
    std::shared_ptr<GameConfig> override_payline_config_prefab;
    std::vector<CasinoConfigPrefab> override_casino_config_prefabs;
    std::string override_game_config;
    std::string override_payline_config;
    std::vector<CasinoConfig> override_casino_configs;

    void Fields(quill::engine::FieldVisitor& v) override;
};
