#pragma once

#include <string>
#include <vector>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

// The reply of the item products (`APIGetItemProduct`).
namespace Quillamor::API::ItemProductReply {

struct Product {
    std::string productName;
    std::string priceUnit;
    std::string sortKey;
    std::string productPrice;
    std::string productType;
    std::string productId;
    void Read(quill::data::JsonReader& reader);
};

class ResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::vector<Product> products;
    std::string success;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::ItemProductReply
