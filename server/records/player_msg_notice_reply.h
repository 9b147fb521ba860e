#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The message notices (`APIGetPlayerMsgNotice`, and the same document from the realtime channel).
namespace Quillamor::API::PlayerMsgNoticeReply {

class PlayerIconData {
public:
    std::string playerImg;
    std::string nickname;
    std::string fbId;
    std::string currentVipLevelNumber;
    void Read(quill::data::JsonReader& reader);
};

class MessageInfo {
public:
    std::string msgType;
    PlayerIconData player;
    std::string detail1;
    std::string header;
    std::string detail2;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;
    std::vector<MessageInfo> message;  // empty until a reply fills it
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PlayerMsgNoticeReply
