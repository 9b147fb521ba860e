#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

// The item products. The request class names these records `Product` and `ResponseData`.
namespace Quillamor::API {

struct APIGetItemProductProduct {
    std::string productName;
    std::string priceUnit;
    std::string sortKey;
    std::string productPrice;
    std::string productType;
    std::string productId;
    void Read(quill::data::JsonReader& reader);
};

class APIGetItemProductResponseData : public Data::API::DataAPIBase {
public:
    std::vector<APIGetItemProductProduct> products;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
