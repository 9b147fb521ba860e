#pragma once

#include <optional>
#include <string>

namespace Quillamor::Mgrs {

// What the bundle cache reads of the content-bundle list the server hands out: the folder of the
// bundles on the JSON host and the game-config bundle's file name.
struct AssetBundleListInfo {
    std::string urlPath;
    std::string base_game_config;
};

// Provided by the game store (Frameworks::Provide); empty until the list has arrived.
class IAssetBundleListSource {
public:
    virtual ~IAssetBundleListSource() = default;
    virtual std::optional<AssetBundleListInfo> AssetBundleList() const = 0;
};

}  // namespace Quillamor::Mgrs
