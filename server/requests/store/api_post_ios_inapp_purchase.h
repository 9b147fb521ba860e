#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/inapp_purchase_reply.h"

namespace Quillamor::API {

// Hands an App Store purchase to the server, which validates the receipt and grants the goods.
// The fields are template parameters the purchase flow sets before each call; the result object
// is the call's own `data` (the pending purchase), given back once the server accepted it.
class APIPostiOSInappPurchase : public APIBase<APIPostiOSInappPurchase> {
    QUILL_COMPONENT(APIPostiOSInappPurchase)
public:
    using ResponseData = InappPurchaseReply::IOSResponseData;

    std::shared_ptr<ResponseData> _responseData;
    std::string _productId;
    std::string _transcationId;
    int64_t _purchaseDateMs = 0;  // milliseconds since 1970-01-01 00:00 UTC
    std::string _receiptData;     // Base64, as the store gives it
    int numOfFD = 0;              // the player's Facebook friends

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
    // Only the server's acceptance confirms a purchase.
    bool BypassApplies() const override { return false; }
};

}  // namespace Quillamor::API
