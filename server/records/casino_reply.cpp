#include "server/records/casino_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API {

void APIGetCasinoSymbolCount::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"id", &id}, {"qty", &qty}});
}

void APIGetCasinoReel::Read(quill::data::JsonReader& reader) { reader.ReadTexts("line", line); }

void APIGetCasinoReels::ReadReels(quill::data::JsonReader& reader) {
    ReadRecords(reader, "scatter", scatter);
    ReadRecords(reader, "bonus", bonus);
    ReadRecords(reader, "reel", reel);
}

void APIGetCasinoResponseData::Read(quill::data::JsonReader& reader) {
    ReadReels(reader);
    reader.ReadTextFields({{"minChipAmount", &minChipAmount},
                           {"casinoVer", &casinoVer},
                           {"casinoName", &casinoName},
                           {"minLevelNumber", &minLevelNumber},
                           {"success", &success},
                           {"casinoAssetBundlePath", &casinoAssetBundlePath},
                           {"casinoId", &casinoId}});
}

void APIGetGameResponseData::Read(quill::data::JsonReader& reader) {
    ReadReels(reader);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API
