#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/casino_config.h"
#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the content-bundle list (`APIGetAssetBundleList`): the bundles' folder on the JSON
// host, the game-config bundle and each casino's bundle.
namespace Quillamor::API::AssetBundleListReply {

struct GameConfig {
    std::vector<CasinoConfig> override_casino_configs;
    std::string override_payline_config;
    std::string override_game_config;
    std::vector<CasinoConfig> base_casino_configs;
    std::string base_payline_config;
    std::string base_game_config;  // the game-config bundle's file name
    std::string version_name;

    // The first entry of the base (override) list for the casino id, compared as text.
    std::optional<CasinoConfig> getBasicCasinoConfigByID(std::string_view id) const;
    std::optional<CasinoConfig> getOverrideCasinoConfigByID(std::string_view id) const;

    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string urlPath;  // the bundles' folder on the JSON host
    std::string success;
    GameConfig gameConfig;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::AssetBundleListReply
