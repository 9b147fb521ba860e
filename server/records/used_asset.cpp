#include "server/records/used_asset.h"

void UsedAsset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"usedAssetId", &usedAssetId}, {"endDate", &endDate}, {"assetTypeCode", &assetTypeCode}});
}
