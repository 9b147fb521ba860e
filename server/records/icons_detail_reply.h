#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// A casino's symbol pay table, one list per symbol kind. The request class names these records
// `IconDetail` and `ResponseData`.
namespace Quillamor::API {

struct APIGetIconsDetailIconDetail {
    std::string oddsX5;  // the pay for five of the symbol on a line, and so on down to two
    std::string oddsX4;
    std::string oddsX3;
    std::string oddsX2;
    std::string description;
    std::string iconId;
    void Read(quill::data::JsonReader& reader);
};

class APIGetIconsDetailResponseData : public Data::API::DataAPIBase {
public:
    std::vector<APIGetIconsDetailIconDetail> wild;
    std::vector<APIGetIconsDetailIconDetail> scatter;
    std::vector<APIGetIconsDetailIconDetail> normal;
    std::vector<APIGetIconsDetailIconDetail> bonus;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
