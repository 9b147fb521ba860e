#include "server/records/player_daily_gift_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerDailyGiftReply {

void GiftAsset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"assetType", &assetType}});
}

void DailyGiftInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadText("day", day);
    ReadRecords(reader, "giftAsset", giftAsset);
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"playerGiftId", &playerGiftId}, {"sortKey", &sortKey}, {"giftTypeCode", &giftTypeCode}, {"success", &success}});
    ReadRecords(reader, "dailyGiftInfo", dailyGiftInfo);
}

}  // namespace Quillamor::API::PlayerDailyGiftReply
