#include "server/records/casino_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::CasinoReply {

void SymbolCount::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"id", &id}, {"qty", &qty}});
}

void Reel::Read(quill::data::JsonReader& reader) { reader.ReadTexts("line", line); }

void Reels::ReadReels(quill::data::JsonReader& reader) {
    ReadRecords(reader, "scatter", scatter);
    ReadRecords(reader, "bonus", bonus);
    ReadRecords(reader, "reel", reel);
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadReels(reader);
    reader.ReadTextFields({{"minChipAmount", &minChipAmount},
                           {"casinoVer", &casinoVer},
                           {"casinoName", &casinoName},
                           {"minLevelNumber", &minLevelNumber},
                           {"success", &success},
                           {"casinoAssetBundlePath", &casinoAssetBundlePath},
                           {"casinoId", &casinoId}});
}

}  // namespace Quillamor::API::CasinoReply
