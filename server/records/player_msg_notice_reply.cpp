#include "server/records/player_msg_notice_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::PlayerMsgNoticeReply {

void PlayerIconData::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"playerImg", &playerImg}, {"nickname", &nickname}, {"fbId", &fbId}, {"currentVipLevelNumber", &currentVipLevelNumber}});
}

void MessageInfo::Read(quill::data::JsonReader& reader) {
    reader.ReadText("msgType", msgType);
    ReadRecord(reader, "player", player);
    reader.ReadTextFields({{"detail1", &detail1}, {"header", &header}, {"detail2", &detail2}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    reader.ReadText("success", success);
    ReadRecords(reader, "message", message);
}

}  // namespace Quillamor::API::PlayerMsgNoticeReply
