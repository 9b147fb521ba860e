#pragma once

#include "core/framework/callbacks.h"

namespace Quillamor::Mgrs {

// Provided by the Facebook login handler (Frameworks::Provide): queues the flow that binds the
// player's account to Facebook, the Facebook sign-in and then the bind request. `failCB` runs
// once when the flow fails: a sign-in that fails or is cancelled (the bind request is then never
// sent) or a bind the server refuses.
class IFacebookBindFlow {
public:
    virtual ~IFacebookBindFlow() = default;
    virtual void Reconnect(CB failCB) = 0;
};

}  // namespace Quillamor::Mgrs
