#pragma once

#include "core/framework/callbacks.h"

namespace Quillamor::Mgrs {

// Provided by the Facebook login handler (Frameworks::Provide): queues the Facebook bind button's
// flow "On Click FB bind Btn": the Facebook sign-in and the bind request, both with
// `releaseLock` as their fail clean-up (a sign-in that fails or is cancelled never sends the
// bind), then the player record and profile, then a carrier that calls `onBound` (may be empty).
class IFacebookBindFlow {
public:
    virtual ~IFacebookBindFlow() = default;
    virtual void QueueBindButtonFlow(CB releaseLock, CB onBound) = 0;
};

}  // namespace Quillamor::Mgrs
