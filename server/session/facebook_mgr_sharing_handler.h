#pragma once

#include "platform/engine/method_table.h"
#include "platform/sdk/facebook_sdk.h"
#include "server/session/facebook_mgr_base_handler.h"

namespace Quillamor::Mgrs {

// Shares the game's store page on Facebook.
class FacebookMgr_SharingHandler : public FacebookMgr_BaseHandler {
    QUILL_COMPONENT(FacebookMgr_SharingHandler)
public:
    // By name, so that a control's message ("FacebookShare") shares.
    QUILL_METHODS(FacebookMgr_SharingHandler, FacebookMgr_BaseHandler,
                  {"FacebookShare", quill::engine::MethodTable::Bind(&FacebookMgr_SharingHandler::FacebookShare)})

    // Shares the game config's Android store link through the SDK's share dialog. Only an https
    // link goes out: another (or none, before the game config) is logged and nothing is shared.
    void FacebookShare();

private:
    void ShareResult(const quill::sdk::FacebookShareResult& result);
};

}  // namespace Quillamor::Mgrs
