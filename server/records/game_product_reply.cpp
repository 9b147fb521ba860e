#include "server/records/game_product_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::GameProductReply {

void IAPInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"id", &id},
                           {"vpAmount", &vpAmount},
                           {"price", &price},
                           {"usPrice", &usPrice},
                           {"assetAmount", &assetAmount},
                           {"name", &name},
                           {"hotSelling", &hotSelling},
                           {"adminChoice", &adminChoice},
                           {"factor", &factor},
                           {"sortKey", &sortKey},
                           {"assetTypeCode", &assetTypeCode}});
    reader.ReadTexts("subAssetTypeCode", subAssetTypeCode);
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "chip", chip);
    ReadRecords(reader, "propsExp", propsExp);
    ReadRecords(reader, "vip", vip);
    ReadRecords(reader, "lvup", lvup);
    ReadRecords(reader, "dbUpRoulette", dbUpRoulette);
    ReadRecords(reader, "propsReward", propsReward);
    ReadRecords(reader, "renew", renew);
    ReadRecords(reader, "festival", festival);
    ReadRecords(reader, "special", special);
    ReadRecords(reader, "first", first);
    ReadRecords(reader, "piggyBank", piggyBank);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::GameProductReply
