#include "server/records/game_config_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::GameConfigReply {

void SpecialDate::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"date", &date}, {"title", &title}, {"message", &message}});
}

void RegularDate::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"type", &type}, {"date", &date}, {"title", &title}, {"message", &message}});
}

void Maintenance::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"isMaintenance", &isMaintenance}, {"title", &title}, {"message", &message}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "specialDate", specialDate);
    ReadRecords(reader, "regularDate", regularDate);
    reader.ReadTextFields({{"androidGameConfigAssetBundlePath", &androidGameConfigAssetBundlePath},
                           {"iOSgameConfigAssetBundlePath", &iOSgameConfigAssetBundlePath},
                           {"iOSMinSupportVersion", &iOSMinSupportVersion},
                           {"iOSCurrentSupportVersion", &iOSCurrentSupportVersion},
                           {"androidMinSupportVersion", &androidMinSupportVersion},
                           {"androidCurrentSupportVersion", &androidCurrentSupportVersion},
                           {"iOSAppUpdateURL", &iOSAppUpdateURL},
                           {"androidAppUpdateURL", &androidAppUpdateURL}});
    ReadRecord(reader, "maintenance", maintenance);
}

}  // namespace Quillamor::API::GameConfigReply
