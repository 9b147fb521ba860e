#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The piggy-bank offer (`APIGetPiggyBank`).
namespace Quillamor::API::PiggyBankReply {

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;
    std::string vpAmount;
    std::string productId;
    std::string chipAmount;
    std::string productPrice;
    std::string full;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::PiggyBankReply
