#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of a casino's symbol pay table (`APIGetIconsDetail`), one list per symbol kind.
namespace Quillamor::API::IconsDetailReply {

struct IconDetail {
    std::string oddsX5;  // the pay for five of the symbol on a line, and so on down to two
    std::string oddsX4;
    std::string oddsX3;
    std::string oddsX2;
    std::string description;
    std::string iconId;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<IconDetail> wild;
    std::vector<IconDetail> scatter;
    std::vector<IconDetail> normal;
    std::vector<IconDetail> bonus;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::IconsDetailReply
