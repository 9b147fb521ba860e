#include "server/records/game_reply.h"

namespace Quillamor::API::GameReply {

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadReels(reader);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::GameReply
