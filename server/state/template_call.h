#pragma once

#include <memory>
#include <string_view>

#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"

namespace Quillamor::Mgrs {

// Prepares a call of the request template in the API manager's `slot`, so a store can ask for
// more without naming a request class; `slotName` names the slot in the error line when there is
// no manager or no template there. False when nothing was prepared.
bool PrepareTemplateCall(APIMgr::APIMethod::Slot APIMgr::APIMethod::*slot, std::string_view slotName,
                         std::shared_ptr<Quillamor::Data::API::DataAPIRequest> request);

}  // namespace Quillamor::Mgrs
