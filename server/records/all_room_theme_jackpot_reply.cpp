#include "server/records/all_room_theme_jackpot_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API {

void APIGetAllRoomThemeJackpotThemeJackpot::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"themeJackpot", &themeJackpot}, {"casino", &casino}});
}

void APIGetAllRoomThemeJackpotResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "themeJackpotList", themeJackpotList);
}

}  // namespace Quillamor::API
