#include "server/records/room_theme_jackpot_reply.h"

namespace Quillamor::API::RoomThemeJackpotReply {

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"themeJackpot1", &themeJackpot1},
                           {"themeJackpot2", &themeJackpot2},
                           {"sysdate", &sysdate},
                           {"themeJackpot3", &themeJackpot3},
                           {"endDate", &endDate},
                           {"success", &success}});
}

}  // namespace Quillamor::API::RoomThemeJackpotReply
