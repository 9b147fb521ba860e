#include "server/records/player_gift_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerGiftReply {

void Asset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"assetTypeCode", &assetTypeCode}, {"assetAmount", &assetAmount}});
}

void PlayerGift::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"startDate", &startDate},
                           {"giftName", &giftName},
                           {"endDate", &endDate},
                           {"giftTypeCode", &giftTypeCode},
                           {"sortKey", &sortKey},
                           {"playerGiftId", &playerGiftId},
                           {"timerGiftTotalSec", &timerGiftTotalSec}});
    ReadRecords(reader, "asset", asset);
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("sysdate", sysdate);
    ReadRecords(reader, "playerGifts", playerGifts);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::PlayerGiftReply
