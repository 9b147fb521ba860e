#pragma once

#include <string>

#include "platform/data/json_reader.h"

namespace Quillamor::API {

// An asset and its amount as the wheel gifts of the inbox and the promotions carry them; the
// inbox request class names it `RouletteListAsset`.
struct APIGetPlayerInboxRouletteListAsset {
    std::string assetAmount;
    std::string assetType;

    void Read(quill::data::JsonReader& reader) {
        reader.ReadTextFields({{"assetAmount", &assetAmount}, {"assetType", &assetType}});
    }
};

}  // namespace Quillamor::API
