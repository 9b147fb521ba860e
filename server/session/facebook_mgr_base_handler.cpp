#include "server/session/facebook_mgr_base_handler.h"

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "server/session/facebook_result_log.h"
#include "server/session/identity_sdks.h"

namespace Quillamor::Mgrs {

void FacebookMgr_BaseHandler::HandleResult(const quill::sdk::FacebookGraphResult* result) {
    const std::string& name = gameObject()->name();
    if (result == nullptr) return GameLog(DebugMsgCategory::Facebook, name + " : Null Response\n");
    if (!result->error.empty()) return GameLogError(DebugMsgCategory::Facebook, name + " : Error Response:\n" + result->error);
    if (result->cancelled) return GameLog(DebugMsgCategory::Facebook, name + " : Cancelled Response:\n" + ForLog(result->rawResult));
    if (result->rawResult.empty()) return GameLog(DebugMsgCategory::Facebook, name + " : Empty Response");
    GameLog(DebugMsgCategory::Facebook, name + " : Success Response:\n" + ForLog(result->rawResult));
}

quill::sdk::FacebookSdk* FacebookMgr_BaseHandler::Sdk() const {
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    if (sdk == nullptr) GameLogError(DebugMsgCategory::Facebook, "No Facebook SDK on this device");
    return sdk;
}

std::string FacebookMgr_BaseHandler::GraphResultProblem(const quill::sdk::FacebookGraphResult& result) {
    if (!result.error.empty()) return result.error;
    if (result.cancelled) return "Cancelled";
    if (result.rawResult.empty()) return "Empty Response";
    return {};
}

std::string FacebookMgr_BaseHandler::ForLog(std::string_view rawResult) const {
    quill::sdk::FacebookSdk* sdk = IdentitySdks::Of(world()).facebook();
    const auto token = sdk != nullptr ? sdk->CurrentAccessToken() : std::nullopt;
    return FacebookResultForLog(rawResult, token ? std::string_view(token->tokenString) : std::string_view());
}

}  // namespace Quillamor::Mgrs
