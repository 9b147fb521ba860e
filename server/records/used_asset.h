#pragma once

#include <string>

#include "platform/data/json_reader.h"

// A booster the player has started.
class UsedAsset {
public:
    std::string usedAssetId;
    std::string endDate;
    std::string assetTypeCode;

    void Read(quill::data::JsonReader& reader);
};
