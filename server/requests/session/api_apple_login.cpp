#include "server/requests/session/api_apple_login.h"

#include "core/settings/common.h"
#include "server/requests/session/identity_requests.h"
#include "server/requests/session/login_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIAppleLogin::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request = IdentityRequests::Apple(Common::API_SUBPATH_APPLE_LOGIN, IdentityRequests::AppleQuery::Token);
    return Exchange(std::move(request), Authorization::None, [this](const quill::data::Json& reply) {
        return TakeLoginReply(reply, _responseData, LoginStatusSetting::LoginMode::AppleID);
    });
}

}  // namespace Quillamor::API
