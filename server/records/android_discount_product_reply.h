#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the discount product (`APIGetAndroidDiscountProduct`).
namespace Quillamor::API::AndroidDiscountProductReply {

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string productId;
    std::string success;
    void Read(quill::data::JsonReader& reader) {
        reader.ReadTextFields({{"productId", &productId}, {"success", &success}});
    }
};

}  // namespace Quillamor::API::AndroidDiscountProductReply
