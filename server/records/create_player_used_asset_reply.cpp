#include "server/records/create_player_used_asset_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::CreatePlayerUsedAssetReply {

void UsedAsset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"endDate", &endDate}, {"assetTypeCode", &assetTypeCode}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"sysdate", &sysdate}, {"success", &success}});
    ReadRecord(reader, "usedAsset", usedAsset);
}

}  // namespace Quillamor::API::CreatePlayerUsedAssetReply
