#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/routine.h"
#include "server/records/promotion_info_reply.h"

namespace Quillamor::Mgrs {

// The wait before a dismissed promotion may open by itself again, counted in game time (frame
// time, so it holds while the time scale is 0). It sits on its own object, named after the
// promotion followed by " Timer"; once fired it stays and does nothing more.
class PromotionTimer : public quill::engine::Component {
    QUILL_COMPONENT(PromotionTimer)
public:
    using PromotionInfo = Quillamor::API::PromotionInfoReply::PromotionInfo;
    using OnTimeupDelegate = quill::engine::Delegate<std::shared_ptr<PromotionInfo>>;

    OnTimeupDelegate OnTimeup;
    bool isTimeup = false;
    std::shared_ptr<PromotionInfo> info;
    float remainTime = -1;  // seconds left; -1 until the first frame counts

    // A new timer object in the running world, started: from the next frame on, after
    // `recallTime` seconds of game time, it calls `onTimeup` with the promotion.
    static PromotionTimer* createTimer(std::shared_ptr<PromotionInfo> record, float recallTime, OnTimeupDelegate onTimeup);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine CountDown(float recallTime);
};

}  // namespace Quillamor::Mgrs
