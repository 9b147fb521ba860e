#include "server/records/icons_detail_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::IconsDetailReply {

void IconDetail::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"oddsX5", &oddsX5},
                           {"oddsX4", &oddsX4},
                           {"oddsX3", &oddsX3},
                           {"oddsX2", &oddsX2},
                           {"description", &description},
                           {"iconId", &iconId}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "wild", wild);
    ReadRecords(reader, "scatter", scatter);
    ReadRecords(reader, "normal", normal);
    ReadRecords(reader, "bonus", bonus);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::IconsDetailReply
