#pragma once

#include "server/api/api_base.h"

namespace Quillamor::API {

// Keeps the base request routine: preparing it only logs that it was called, sends nothing and
// never reports. The mega jackpot arrives over the realtime channel instead, and nothing
// prepares this request.
class APIGetMegaJackpot : public APIBase<APIGetMegaJackpot> {
    QUILL_COMPONENT(APIGetMegaJackpot)
};

}  // namespace Quillamor::API
