#include "server/records/all_room_theme_jackpot_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::AllRoomThemeJackpotReply {

void ThemeJackpot::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"themeJackpot", &themeJackpot}, {"casino", &casino}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "themeJackpotList", themeJackpotList);
}

}  // namespace Quillamor::API::AllRoomThemeJackpotReply
