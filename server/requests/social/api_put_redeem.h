#pragma once

#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/redeem_reply.h"

namespace Quillamor::API {

// Turns one gift into goods at the server. `_redeemGiftId` is a template parameter each caller
// sets first; the reply goes to the redeem-result store.
class APIPutRedeem : public APIBase<APIPutRedeem> {
    QUILL_COMPONENT(APIPutRedeem)
public:
    using ResponseData = RedeemReply::ResponseData;
    using BonusFactor = RedeemReply::BonusFactor;
    using RedeemResult = RedeemReply::RedeemResult;
    using PlayerGiftAsset = RedeemReply::PlayerGiftAsset;

    std::shared_ptr<ResponseData> _responseData;
    std::string _redeemGiftId;

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
