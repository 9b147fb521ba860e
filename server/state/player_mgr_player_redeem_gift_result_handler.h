#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/redeem_reply.h"

namespace Quillamor::Mgrs {

// What the server granted: the last redeem reply, and the wheel gift a double-up wheel purchase
// brought, kept until the wheel takes it.
class PlayerMgr_PlayerRedeemGiftResultHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRedeemGiftResultHandler)
public:
    std::shared_ptr<Quillamor::API::RedeemReply::ResponseData> _redeemResultInfo;
    std::shared_ptr<Quillamor::API::RedeemReply::RedeemResult> wheelRedeemResult;  // null: none waiting

    // Keeps the reply itself (no copy); a later reply replaces it.
    void InitRedeemResultInfo(std::shared_ptr<Quillamor::API::RedeemReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
