#include "server/requests/session/api_post_apple_register.h"

#include "core/settings/common.h"
#include "server/requests/kept_reply.h"
#include "server/requests/session/identity_requests.h"

namespace Quillamor::API {

quill::engine::Routine APIPostAppleRegister::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request =
        IdentityRequests::Apple(Common::API_SUBPATH_APPLE_REGISTER, IdentityRequests::AppleQuery::TokenAndName);
    return Exchange(std::move(request), Authorization::None,
                    [this](const quill::data::Json& reply) { return KeepReply(reply, _responseData); });
}

}  // namespace Quillamor::API
