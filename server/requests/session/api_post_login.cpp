#include "server/requests/session/api_post_login.h"

#include "core/settings/common.h"
#include "server/api/request_log.h"
#include "server/requests/session/identity_requests.h"
#include "server/requests/session/login_reply.h"

namespace Quillamor::API {

quill::engine::Routine APIPostLogin::CallAPI(std::shared_ptr<Quillamor::Data::DataNode>) {
    auto request = IdentityRequests::Device(Common::API_SUBPATH_POST_LOGIN, IdentityRequests::DeviceForm::Login);
    LogAddress("apiPath : ", request.url);
    return Exchange(std::move(request), Authorization::None, [this](const quill::data::Json& reply) {
        return TakeLoginReply(reply, _responseData, LoginStatusSetting::LoginMode::Device);
    });
}

}  // namespace Quillamor::API
