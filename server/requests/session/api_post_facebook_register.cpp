#include "server/requests/session/api_post_facebook_register.h"

#include "core/settings/common.h"
#include "server/requests/kept_reply.h"
#include "server/requests/session/identity_requests.h"

namespace Quillamor::API {

quill::engine::Routine APIPostFacebookRegister::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request = IdentityRequests::Facebook(Common::API_SUBPATH_FACEBOOK_REGISTER);
    return Exchange(std::move(request), Authorization::None,
                    [this](const quill::data::Json& reply) { return KeepReply(reply, _responseData); });
}

}  // namespace Quillamor::API
