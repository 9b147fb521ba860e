#include "server/records/game_config_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API {

void APIGetGameConfigSpecialDate::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"date", &date}, {"title", &title}, {"message", &message}});
}

void APIGetGameConfigRegularDate::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"type", &type}, {"date", &date}, {"title", &title}, {"message", &message}});
}

void APIGetGameConfigMaintenance::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"isMaintenance", &isMaintenance}, {"title", &title}, {"message", &message}});
}

void APIGetGameConfigResponseData::Read(quill::data::JsonReader& reader) {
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

}  // namespace Quillamor::API
