#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::API {

// The wheel a full spin-progress bar awards in the room the player sits in; the wheel record is
// the result object.
class APIPutRedeemSpinProgressGift : public APIBase<APIPutRedeemSpinProgressGift> {
    QUILL_COMPONENT(APIPutRedeemSpinProgressGift)
public:
    std::shared_ptr<PlayerInboxReply::RouletteList> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
