#pragma once

#include <memory>

#include "platform/engine/component.h"

namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

// What the machine's result entry needs of a spin handler, the manual one or the auto-spin one
// that derives from it: whether it is running a spin, and the hand-over of that spin's result.
class SlotMachineMgr_SpinHandler : public quill::engine::Component {
public:
    bool _isProcessSpinning = false;  // between the spin's start and the handler being free again

    bool IsProcessingSpin() const { return _isProcessSpinning; }
    // Prepares the reels for the result and starts their staggered stop.
    virtual void StopSpin(std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> reply) = 0;
};
