#include "server/records/inapp_purchase_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::InappPurchaseReply {

void AndroidResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"success", &success}, {"productName", &productName}, {"productPrice", &productPrice}, {"playerGiftId", &playerGiftId}});
    ReadOptionalRecord(reader, "dbupGift", dbupGift);
}

void IOSResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("success", success);
    ReadOptionalRecord(reader, "dbupGift", dbupGift);
}

}  // namespace Quillamor::API::InappPurchaseReply
