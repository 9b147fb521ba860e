#include "server/records/asset_bundle_list_reply.h"

#include <algorithm>

#include "server/records/record_reading.h"

namespace Quillamor::API::AssetBundleListReply {
namespace {

std::optional<CasinoConfig> FirstOfCasino(const std::vector<CasinoConfig>& configs, std::string_view id) {
    const auto found = std::find_if(configs.begin(), configs.end(), [id](const CasinoConfig& c) { return c.casino_id == id; });
    if (found == configs.end()) return std::nullopt;
    return *found;
}

void ReadCasinoConfigs(quill::data::JsonReader& reader, std::string_view name, std::vector<CasinoConfig>& configs) {
    reader.ReadArray(name, configs, [](quill::data::JsonReader& element, CasinoConfig& config) {
        element.ReadTextFields({{"casino_id", &config.casino_id}, {"asset_bundle_name", &config.asset_bundle_name}});
    });
}

}  // namespace

std::optional<CasinoConfig> GameConfig::getBasicCasinoConfigByID(std::string_view id) const {
    return FirstOfCasino(base_casino_configs, id);
}

std::optional<CasinoConfig> GameConfig::getOverrideCasinoConfigByID(std::string_view id) const {
    return FirstOfCasino(override_casino_configs, id);
}

void GameConfig::Read(quill::data::JsonReader& reader) {
    ReadCasinoConfigs(reader, "override_casino_configs", override_casino_configs);
    reader.ReadTextFields({{"override_payline_config", &override_payline_config},
                           {"override_game_config", &override_game_config}});
    ReadCasinoConfigs(reader, "base_casino_configs", base_casino_configs);
    reader.ReadTextFields({{"base_payline_config", &base_payline_config},
                           {"base_game_config", &base_game_config},
                           {"version_name", &version_name}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"urlPath", &urlPath}, {"success", &success}});
    ReadRecord(reader, "gameConfig", gameConfig);
}

}  // namespace Quillamor::API::AssetBundleListReply
