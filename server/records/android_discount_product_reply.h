#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

namespace Quillamor::API {

// The discount product reply; the request class names it `ResponseData`.
class APIGetAndroidDiscountProductResponseData : public Data::API::DataAPIBase {
public:
    std::string productId;
    std::string success;
    void Read(quill::data::JsonReader& reader) {
        reader.ReadTextFields({{"productId", &productId}, {"success", &success}});
    }
};

}  // namespace Quillamor::API
