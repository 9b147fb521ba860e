#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"
#include "server/records/casino_reply.h"

// The reply of the room development request (`APIGetGame`): a room's reel strips and its scatter
// and bonus counts.
namespace Quillamor::API::GameReply {

class ResponseData : public Quillamor::Data::API::DataAPIBase, public CasinoReply::Reels {
public:
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::GameReply
