#include "server/records/asset_list_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::AssetListReply {

void AssetInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"name", &name}, {"key", &key}});
}

void Asset::Read(quill::data::JsonReader& reader) {
    ReadRecord(reader, "VIPPT", VIPPT);
    ReadRecord(reader, "REWARDITEM03", REWARDITEM03);
    ReadRecord(reader, "EXPITEM01", EXPITEM01);
    ReadRecord(reader, "REWARDITEM02", REWARDITEM02);
    ReadRecord(reader, "EXPITEM03", EXPITEM03);
    ReadRecord(reader, "REWARDITEM04", REWARDITEM04);
    ReadRecord(reader, "EXPITEM02", EXPITEM02);
    ReadRecord(reader, "EXPITEM04", EXPITEM04);
    ReadRecord(reader, "CHIP", CHIP);
    ReadRecord(reader, "REWARDITEM01", REWARDITEM01);
    ReadRecord(reader, "ROULETTE", ROULETTE);
    ReadRecord(reader, "GEM", GEM);
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecord(reader, "assets", assets);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::AssetListReply
