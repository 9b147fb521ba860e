#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/special_promotion_reply.h"

namespace Quillamor::Mgrs {

// The special sale.
class GameMgr_SpecialPromotionHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_SpecialPromotionHandler)
public:
    std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> _specialPromotionlInfo;
    bool _isInitized = false;  // some data has arrived

    void InitSpecialPromotionInfo(std::shared_ptr<Quillamor::API::SpecialPromotionReply::ResponseData> reply) {
        _specialPromotionlInfo = std::move(reply);
        _isInitized = true;
    }
};

}  // namespace Quillamor::Mgrs
