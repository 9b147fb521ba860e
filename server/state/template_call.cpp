#include "server/state/template_call.h"

#include <string>
#include <utility>

#include "core/debug/game_log.h"

namespace Quillamor::Mgrs {

bool PrepareTemplateCall(APIMgr::APIMethod::Slot APIMgr::APIMethod::*slot, std::string_view slotName,
                         std::shared_ptr<Quillamor::Data::API::DataAPIRequest> request) {
    APIMgr* apiMgr = APIMgr::instance();
    Quillamor::API::IAPIBase* requestTemplate = apiMgr != nullptr ? (apiMgr->_apiMethods.*slot).Get() : nullptr;
    if (requestTemplate == nullptr) {
        GameLogError(DebugMsgCategory::ServerAPI, "No request template in " + std::string(slotName) + " to call");
        return false;
    }
    return requestTemplate->PrepareCall(std::move(request)) != nullptr;
}

}  // namespace Quillamor::Mgrs
