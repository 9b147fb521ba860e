#pragma once

#include <memory>

#include "core/popups/data_ui_popup_msg.h"
#include "platform/engine/delegate.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::Data::UIPopups {

// A promotion on show, as the promotion store holds it, and whom to tell how it ended: finished
// (its target was opened or its purchase made) or ignored (closed by the player). `isAutoRun`: it
// opened by itself, not from a banner.
class DataUIPopupPromotion : public DataUIPopupMsg {
public:
    using PromotionInfo = Quillamor::API::PromotionInfoReply::PromotionInfo;
    // Given the promotion and `isAutoRun`.
    using OnPromotionClosedDelegate = quill::engine::Delegate<std::shared_ptr<PromotionInfo>, bool>;

    std::shared_ptr<PromotionInfo> info;
    OnPromotionClosedDelegate OnPromotionFinished;
    OnPromotionClosedDelegate OnPromotionIgnored;
    bool isAutoRun = false;
};

}  // namespace Quillamor::Data::UIPopups
