#include "server/records/player_mission_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerMissionReply {

void MissionInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"amount", &amount},
                           {"name", &name},
                           {"achieveAmount", &achieveAmount},
                           {"bonus", &bonus},
                           {"vp", &vp},
                           {"claimBtn", &claimBtn},
                           {"playerGiftId", &playerGiftId}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("success", success);
    ReadRecords(reader, "daily", daily);
    ReadRecords(reader, "main", main);
}

}  // namespace Quillamor::API::PlayerMissionReply
