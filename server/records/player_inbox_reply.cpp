#include "server/records/player_inbox_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerInboxReply {

void RouletteInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"sortKey", &sortKey}, {"assetAmount", &assetAmount}});
}

void RouletteListAsset::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"assetAmount", &assetAmount}, {"assetType", &assetType}});
}

void RouletteList::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "rouletteInfo", rouletteInfo);
    reader.ReadTextFields({{"playerGiftId", &playerGiftId},
                           {"giftId", &giftId},
                           {"sortKey", &sortKey},
                           {"giftTypeCode", &giftTypeCode},
                           {"giftTypeCodeId", &giftTypeCodeId},
                           {"vipLvNum", &vipLvNum}});
    ReadRecords(reader, "asset", asset);
    reader.ReadText("casinoId", casinoId);
}

void Roulette::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount}, {"freeSpinMsg", &freeSpinMsg}});
    ReadRecords(reader, "list", list);
    reader.ReadText("dbupAmount", dbupAmount);
    ReadRecords(reader, "dbupList", dbupList);
}

void GiftInbox::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"playerGiftId", &playerGiftId}, {"days", &days}, {"detail", &detail}, {"inboxId", &inboxId}, {"content", &content}});
}

void MsgInbox::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"playerGiftId", &playerGiftId}, {"days", &days}, {"content", &content}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("success", success);
    ReadOptionalRecord(reader, "roulette", roulette);
    ReadRecords(reader, "giftInbox", giftInbox);
    ReadRecords(reader, "inbox", inbox);
}

}  // namespace Quillamor::API::PlayerInboxReply
