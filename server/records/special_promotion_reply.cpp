#include "server/records/special_promotion_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::SpecialPromotionReply {

void LobbyBannerInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"id", &id}, {"vpAmount", &vpAmount}, {"price", &price}, {"chipsAmount", &chipsAmount}});
}

void SpecialInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"id", &id},
                           {"vpAmount", &vpAmount},
                           {"endDate", &endDate},
                           {"price", &price},
                           {"chipsAmount", &chipsAmount}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"sysDate", &sysDate}, {"success", &success}});
    ReadRecords(reader, "lobbyBanner", lobbyBanner);
    ReadRecord(reader, "special", special);
}

}  // namespace Quillamor::API::SpecialPromotionReply
