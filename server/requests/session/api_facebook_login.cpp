#include "server/requests/session/api_facebook_login.h"

#include "core/settings/common.h"
#include "server/requests/session/identity_requests.h"
#include "server/requests/session/login_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIFacebookLogin::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request = IdentityRequests::Facebook(Common::API_SUBPATH_FACEBOOK_LOGIN);
    return Exchange(std::move(request), Authorization::None, [this](const quill::data::Json& reply) {
        return TakeLoginReply(reply, _responseData, LoginStatusSetting::LoginMode::Facebook);
    });
}

}  // namespace Quillamor::API
