#pragma once

#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/inapp_purchase_reply.h"

namespace Quillamor::API {

// Hands a Google Play purchase to the server, which validates it and grants the goods. The
// fields are template parameters the purchase flow sets before each call; the result object is
// the call's own `data` (the pending purchase), given back once the server accepted it.
class APIPostAndroidInappPurchase : public APIBase<APIPostAndroidInappPurchase> {
    QUILL_COMPONENT(APIPostAndroidInappPurchase)
public:
    using ResponseData = InappPurchaseReply::AndroidResponseData;

    std::shared_ptr<ResponseData> _responseData;
    std::string _productId;
    std::string _orderId;
    std::string purchaseTime;  // as the store's purchase record gives it
    std::string _purchaseToken;
    int numOfFD = 0;  // the player's Facebook friends

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
    // Only the server's acceptance confirms a purchase.
    bool BypassApplies() const override { return false; }
};

}  // namespace Quillamor::API
