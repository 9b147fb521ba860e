#pragma once

#include <optional>
#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"
#include "server/records/redeem_reply.h"

// The replies of the store receipt requests. `dbupGift` is there only for the double-up wheel
// product: without it the wheel has no result to take.
namespace Quillamor::API::InappPurchaseReply {

class AndroidResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;
    std::string productName;
    std::string productPrice;
    std::string playerGiftId;
    std::optional<RedeemReply::RedeemResult> dbupGift;
    void Read(quill::data::JsonReader& reader);
};

class IOSResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;
    std::optional<RedeemReply::RedeemResult> dbupGift;
    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API::InappPurchaseReply
