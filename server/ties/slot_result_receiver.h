#pragma once

#include <memory>


namespace Quillamor::API::CreateSlotBetReply {
class ResponseData;
}

namespace Quillamor::Mgrs {

// Provided by the slot room's machine handler (Frameworks::Provide): stops the reels on a spin
// result.
class ISlotResultReceiver {
public:
    virtual ~ISlotResultReceiver() = default;
    virtual void StopSpin(std::shared_ptr<Quillamor::API::CreateSlotBetReply::ResponseData> result) = 0;
};

}  // namespace Quillamor::Mgrs
