#include "server/records/player_used_asset_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerUsedAssetReply {

void UsedAsset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"usedAssetId", &usedAssetId}, {"endDate", &endDate}, {"assetTypeCode", &assetTypeCode}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("sysdate", sysdate);
    ReadRecords(reader, "usedAsset", usedAsset);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::PlayerUsedAssetReply
