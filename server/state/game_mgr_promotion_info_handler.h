#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::Mgrs {

// The lobby promotions: keeps each new list and hands it to the promotion manager, which
// schedules them.
class GameMgr_PromotionInfoHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_PromotionInfoHandler)
public:
    std::shared_ptr<Quillamor::API::PromotionInfoReply::ResponseData> _responseData;
    const std::shared_ptr<Quillamor::API::PromotionInfoReply::ResponseData>& responseData() const { return _responseData; }

    void initPromotionInfo(std::shared_ptr<Quillamor::API::PromotionInfoReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
