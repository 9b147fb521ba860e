#include "server/records/redeem_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::RedeemReply {

void PlayerGiftAsset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"type", &type}});
}

void RedeemResult::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"playerGiftId", &playerGiftId}, {"sortKey", &sortKey}, {"endDate", &endDate}, {"giftName", &giftName}});
    ReadRecords(reader, "playerGiftAsset", playerGiftAsset);
    reader.ReadTextFields({{"giftTypeCode", &giftTypeCode}, {"startDate", &startDate}});
}

void BonusFactor::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"rouletteBonus", &rouletteBonus},
                           {"timerGiftBonus", &timerGiftBonus},
                           {"missionBonus", &missionBonus},
                           {"gameBonus", &gameBonus}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("fbFriendCount", fbFriendCount);
    ReadRecord(reader, "bonusFactor", bonusFactor);
    reader.ReadText("success", success);
    ReadRecords(reader, "redeemResult", redeemResult);
}

}  // namespace Quillamor::API::RedeemReply
