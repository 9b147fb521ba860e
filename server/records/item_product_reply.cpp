#include "server/records/item_product_reply.h"

#include "server/records/record_reading.h"

namespace Quillamor::API::ItemProductReply {

void Product::Read(quill::data::JsonReader& reader) {
    reader.ReadTextFields({{"productName", &productName},
                           {"priceUnit", &priceUnit},
                           {"sortKey", &sortKey},
                           {"productPrice", &productPrice},
                           {"productType", &productType},
                           {"productId", &productId}});
}

void ResponseData::Read(quill::data::JsonReader& reader) {
    ReadRecords(reader, "products", products);
    reader.ReadText("success", success);
}

}  // namespace Quillamor::API::ItemProductReply
