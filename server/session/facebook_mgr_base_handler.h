#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/sdk/facebook_sdk.h"

namespace Quillamor::Mgrs {

// Base of the Facebook manager's handlers: the SDK they talk to and the log of its results.
class FacebookMgr_BaseHandler : public quill::engine::Component {
    QUILL_COMPONENT(FacebookMgr_BaseHandler)
public:
    // Logs a Graph result under Facebook, the line starting with this object's name; null stands
    // for no result. Tokens, e-mail and paging addresses are left out.
    virtual void HandleResult(const quill::sdk::FacebookGraphResult* result);

protected:
    // The world's Facebook SDK, or null (logged) when there is none.
    quill::sdk::FacebookSdk* Sdk() const;
    // Why a Graph result brings nothing to use (an error, a cancel, an empty text), or empty.
    static std::string GraphResultProblem(const quill::sdk::FacebookGraphResult& result);
    // The raw text of an SDK result as a log line may show it.
    std::string ForLog(std::string_view rawResult) const;
};

}  // namespace Quillamor::Mgrs
